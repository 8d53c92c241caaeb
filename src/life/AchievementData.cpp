#include "life/AchievementData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"

namespace tess::data {

AchievementData::AchievementData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

void AchievementData::Clear() {
  reward.clear();
  Change();
}

// The yearly grant comes with the chronicle and achievements; nothing is granted yet.
void AchievementData::NextYear() {}

void AchievementData::Init(const Record& table) { DataParseTool::Parse(table, "reward", reward); }

std::optional<Record> AchievementData::Pack() const {
  Record t = Record::NewObject();
  t.Set("reward", DataCodeTool::Encode(reward));
  return t;
}

}  // namespace tess::data
