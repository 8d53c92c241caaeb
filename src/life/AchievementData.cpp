/*
 * Grants the configured achievements of one life. Each year turn tests the rows not yet in the
 * reward map, pays their coins to the account and records the master's age; the map is the only
 * content of the saved section.
 */
#include "life/AchievementData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"

#include "life/DataManager.h"
#include "life/LifeConf.h"
#include "life/LifeMath.h"
#include "life/MasterData.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"

namespace tess::data {

AchievementData::AchievementData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

void AchievementData::Clear() {
  reward.clear();
  Change();
}

void AchievementData::NextYear() {
  auto& life = *main;
  const auto& space = DataManager::Instance().SpaceData();
  for (const auto& row : LifeConf::M().achiveItem) {
    // The map lookup comes first, so a granted row is neither tested nor paid again until Clear
    // empties the map.
    if (reward.contains(row->id) || !life.CheckLmt(row->appear_lmt)) continue;
    // The coins belong to the account and are stored at once, whatever becomes of the life.
    space.SetCoin(LifeMath::Saturate(static_cast<int64_t>(space.Coin()) + row->coin));
    reward[row->id] = life.Master().Age();
    Change();
  }
  // Runs once after the loop, even when nothing was granted.
  Save();
}

void AchievementData::Init(const Record& table) { DataParseTool::Parse(table, "reward", reward); }

std::optional<Record> AchievementData::Pack() const {
  Record t = Record::NewObject(1);
  t.AddNew("reward", DataCodeTool::Encode(reward));
  return t;
}

}  // namespace tess::data
