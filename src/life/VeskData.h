#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "life/EventArgs.h"
#include "life/EventKind.h"
#include "life/Notify.h"

namespace tess::data {

class StorageMgr;
class StorageInt;
class WorldData;
class FamilyData;
class MasterData;
class RecordData;
class AchievementData;
class ForceData;
class ResultData;

// A cost or a gain: property key -> amount.
using PropMap = tsl::ordered_map<int, int>;

// The hub of the current life: one object reused for every life. It owns the slot's save store
// and the sections, creates, loads, saves and advances the life, draws random events, builds the
// result and routes property keys to the master, the family and the master's force.
class VeskData {
 public:
  VeskData();
  ~VeskData();
  VeskData(const VeskData&) = delete;
  VeskData& operator=(const VeskData&) = delete;

  data::StorageMgr& StorageMgr() const { return *storage_mgr_; }
  int Year() const;
  int Born() const;
  int StoryId() const;
  WorldData& World() const { return *world_; }
  FamilyData& Family() const { return *family_; }
  MasterData& Master() const { return *master_; }
  RecordData& Record() const { return *record_; }
  AchievementData& Achievement() const { return *achievement_; }

  bool Exist(int index) const;
  // False, with an error log, when the slot's master, year, birth or story is stored but
  // unreadable: such a life is not resumed (the damaged texts are kept, the slot stays).
  bool Load(int index);
  // False, with an error log, when the story, the account's level or the birth cannot found a
  // life; the slot is left untouched. The old life's erase and the new life's first save are
  // one transaction.
  bool Create(int index, int story, int born);
  void Save();
  void NextYear();
  bool RandEvent(EventKind kind, int main_id);
  std::shared_ptr<ResultData> BuildResult() const;
  int Story(int index) const;

  void DoTipNotify(const std::string& info);
  void DoNoteNotify(const std::string& info);
  void DoEventNotify(const std::string& name, const EventArgs& args);

  // Property keys: kind * 1000 + property, kind 0 master, 1 family, 2 the master's force.
  int GetProp(int key) const;
  int GetBuff(int key) const;
  bool CanCost(const PropMap& cost, std::string& error) const;
  void DoCost(const PropMap& cost);
  void DoGain(int key, int value);
  void DoGain(const PropMap& gain);
  bool CheckLmt(const std::string& limit) const;
  bool CheckLmt(const std::vector<std::string>& limits) const;

  // The force whose ident is the family's force, or nullptr.
  std::shared_ptr<ForceData> MasterForce() const;

  Notify<const std::string&> OnTipNotify;
  Notify<const std::string&> OnNoteNotify;
  Notify<const std::string&, const EventArgs&> OnEventNotify;

 private:
  void NoteYear();
  // Builds the new life's sections in memory (the steps of Create after the erase); throws on a missing row.
  void BuildLife(int story, int born, int age);
  int FoundingWeight(int born) const;
  void BadLimit(const std::string& limit) const;

  std::unique_ptr<data::StorageMgr> storage_mgr_;
  std::unique_ptr<StorageInt> year_;
  std::unique_ptr<StorageInt> born_;
  std::unique_ptr<StorageInt> story_;
  std::unique_ptr<WorldData> world_;
  std::unique_ptr<AchievementData> achievement_;
  std::unique_ptr<FamilyData> family_;
  std::unique_ptr<MasterData> master_;
  std::unique_ptr<RecordData> record_;
  mutable tsl::ordered_set<std::string> bad_limits_;  // reported once each
};

}  // namespace tess::data
