#include "ui/StartManager.h"

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "config/StoryItem.h"
#include "engine/ComponentRegistry.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"

namespace tess {

ENGINE_COMPONENT(StartManager);

StartManager* StartManager::_instance = nullptr;

void StartManager::Fields(engine::FieldList<StartManager>& f) {
  f.Add("SpaceView", &StartManager::SpaceView);
  f.Add("LevelText", &StartManager::LevelText);
  f.Add("CoinText", &StartManager::CoinText);
  f.Add("StoryText", &StartManager::StoryText);
}

void StartManager::Awake() { _instance = this; }

void StartManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void StartManager::Init(int score) {
  last_score_ = score;
  const auto& space = data::DataManager::Instance().SpaceData();
  if (LevelText) LevelText->SetText(std::to_string(space.Level()));
  if (CoinText) CoinText->SetText(std::to_string(space.Coin()));
  const auto& conf = ConfManager::Instance();
  const auto story = conf.StoryItems.find(conf.GetConstInt("DefaultStartStory"));
  if (StoryText && story != conf.StoryItems.end()) StoryText->SetText(LanguageTool::Get(story->second->name));
  if (SpaceView) SpaceView->SetActive(true);
}

}  // namespace tess
