#pragma once

#include <memory>
#include <string>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "storage/StorageData.h"

namespace tess {
struct EventHist;
}

namespace tess::data {

class VeskData;
class StorageMgr;
class ForceData;

// The forces of one life; saved section "world".
class WorldData : public StorageData {
 public:
  using Forces = tsl::ordered_map<int, std::shared_ptr<ForceData>>;

  WorldData(VeskData* main, StorageMgr& store, std::string key);

  int index = 10000;  // the ident of the next force founded in play
  tsl::ordered_set<int> hists;
  tsl::ordered_map<int, int> regions;  // region id -> ident of the force that took it
  Forces forces;

  void Create();
  std::shared_ptr<ForceData> GetForce(int id) const;
  void AddForce(const std::shared_ptr<ForceData>& data);
  bool CheckLimit(const ForceData& force, const std::string& limit) const;
  bool CheckEvent(const EventHist& conf) const;
  void DoEvent(const EventHist& conf);
  void NextYear();

  void Init(const Record& table) override;
  std::optional<Record> Pack() const override;

  VeskData& Life() const;
  void MarkChanged() { Change(); }
};

}  // namespace tess::data
