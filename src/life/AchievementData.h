#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "storage/StorageData.h"

namespace tess::data {

class VeskData;
class StorageMgr;

// Achievements granted in one life; saved section "Achievement".
class AchievementData : public StorageData {
 public:
  AchievementData(VeskData* main, StorageMgr& store, std::string key);

  tsl::ordered_map<int, int> reward;  // achievement id -> the master's age when granted

  void Clear();
  void NextYear();

  void Init(const Record& table) override;
  std::optional<Record> Pack() const override;
};

}  // namespace tess::data
