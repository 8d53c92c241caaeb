#include "life/SpaceData.h"

#include "engine/Log.h"
#include "life/AccountConf.h"

namespace tess::data {

void SpaceData::Init() {
  if (first.Value() != 0) {
    StorageTool::Load("storys", storys);
    StorageTool::Load("colors", colors);
    return;
  }
  // Until the preface has been shown every start unlocks the free stories and colours again.
  for (const AccountConf::StoryRow& row : AccountConf::Stories()) {
    if (row.open > 0 && row.cost == 0) storys.insert(row.id);
  }
  for (const AccountConf::ColorRow& row : AccountConf::Colors()) {
    if (row.free <= 0) continue;
    colors.insert(row.id);
    color.SetValue(row.id);
  }
  StorageTool::Save("storys", storys);
  StorageTool::Save("colors", colors);
}

std::shared_ptr<const GuestLevel> SpaceData::LevelConf() const {
  auto row = AccountConf::Level(level.Value());
  if (!row) engine::Log::Error("no guest level row for level " + std::to_string(level.Value()));
  return row;
}

bool SpaceData::CalcLevel() {
  int experience = exp.Value();
  const int start = level.Value();
  int steps = 0;
  for (;;) {
    const std::optional<int> up_exp = AccountConf::UpExp(start + steps);
    if (!up_exp) {
      // A missing row ends the walk: the level reached so far is kept.
      engine::Log::Error("no guest level row for level " + std::to_string(start + steps));
      break;
    }
    if (*up_exp <= 0 || experience < *up_exp) break;
    experience -= *up_exp;
    steps += 1;
  }
  if (steps == 0) return false;
  exp.SetValue(experience);
  level.SetValue(start + steps);
  return true;
}

ErrorCode SpaceData::BuyStory(int story_id) {
  const std::optional<AccountConf::StoryRow> row = AccountConf::Story(story_id);
  if (!row) return ErrorCode::ConfigError;
  const int coins = coin.Value();
  if (coins < row->cost) return ErrorCode::CoinError;
  coin.SetValue(coins - row->cost);
  storys.insert(story_id);
  StorageTool::Save("storys", storys);
  return ErrorCode::Success;
}

void SpaceData::SetColor(int color_id) {
  if (AccountConf::HasColor(color_id)) color.SetValue(color_id);
}

void SpaceData::AddColor(int color_id) {
  if (!AccountConf::HasColor(color_id) || colors.contains(color_id)) return;
  colors.insert(color_id);
  StorageTool::Save("colors", colors);
}

}  // namespace tess::data
