#include "life/SpaceData.h"

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <stdexcept>

namespace tess::data {

void SpaceData::Init() {
  if (first.Value() != 0) {
    StorageTool::Load("storys", storys);
    StorageTool::Load("colors", colors);
    return;
  }
  // Until the preface has been shown every start unlocks the free stories and colours again.
  const ConfManager& conf = ConfManager::Instance();
  for (const auto& [id, row] : conf.StoryItems) {
    if (row->open > 0 && row->cost == 0) storys.insert(row->id);
  }
  for (const auto& [id, row] : conf.ColorItems) {
    if (row->free <= 0) continue;
    colors.insert(row->id);
    color.SetValue(row->id);
  }
  StorageTool::Save("storys", storys);
  StorageTool::Save("colors", colors);
}

std::shared_ptr<const GuestLevel> SpaceData::LevelConf() const {
  const ConfMap<GuestLevel>& levels = ConfManager::Instance().GuestLevels;
  const auto found = levels.find(level.Value());
  if (found == levels.end()) {
    throw std::out_of_range("no guest level row for level " + std::to_string(level.Value()));
  }
  return found->second;
}

bool SpaceData::CalcLevel() {
  const ConfMap<GuestLevel>& levels = ConfManager::Instance().GuestLevels;
  int experience = exp.Value();
  const int start = level.Value();
  int steps = 0;
  for (;;) {
    const auto found = levels.find(start + steps);
    if (found == levels.end()) {
      // The current level has no row (a table fault): nothing to walk.
      engine::Log::Error("GuestLevels has no row for level " + std::to_string(start + steps));
      break;
    }
    const int up_exp = found->second->up_exp;
    if (up_exp <= 0 || experience < up_exp) break;
    if (!levels.contains(start + steps + 1)) {
      // Rising to a level without a row would break every later life: keep the experience.
      engine::Log::Error("GuestLevels has no row for level " + std::to_string(start + steps + 1) +
                         "; the guest level stays " + std::to_string(start + steps));
      break;
    }
    experience -= up_exp;
    steps += 1;
  }
  if (steps == 0) return false;
  // The spent experience and the level it bought become durable in one save.
  engine::Prefs& settings = StorageTool::Settings();
  settings.SetInt(exp.Key(), experience);
  settings.SetInt(level.Key(), start + steps);
  settings.Save();
  return true;
}

ErrorCode SpaceData::BuyStory(int story_id) {
  const ConfMap<StoryItem>& stories = ConfManager::Instance().StoryItems;
  const auto found = stories.find(story_id);
  if (found == stories.end()) return ErrorCode::ConfigError;
  const int coins = coin.Value();
  if (coins < found->second->cost) return ErrorCode::CoinError;
  coin.SetValue(coins - found->second->cost);
  storys.insert(story_id);
  StorageTool::Save("storys", storys);
  return ErrorCode::Success;
}

void SpaceData::SetColor(int color_id) {
  if (ConfManager::Instance().ColorItems.contains(color_id)) color.SetValue(color_id);
}

void SpaceData::AddColor(int color_id) {
  if (!ConfManager::Instance().ColorItems.contains(color_id) || colors.contains(color_id)) return;
  colors.insert(color_id);
  StorageTool::Save("colors", colors);
}

}  // namespace tess::data
