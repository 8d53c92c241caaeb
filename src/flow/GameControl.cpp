/*
 * Starts the game in the main scene and switches between the hub and the stage. Awake sets up the
 * texts and the channel id, then Start loads the default story and opens the saved life if there
 * is one, else the hub. ChangeView shows the panel for a view and hands its argument to that
 * panel's manager. When a life cannot be started, it returns the player to the hub with a toast.
 */
#include "flow/GameControl.h"

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "flow/GameConfig.h"
#include "flow/ResultUpload.h"
#include "flow/StageManager.h"
#include "life/DataManager.h"
#include "life/StoryData.h"
#include "life/VeskData.h"
#include "services/ChnlControl.h"
#include "services/SdkManager.h"
#include "ui/SoundControl.h"
#include "ui/StartManager.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(GameControl);

GameControl* GameControl::_instance = nullptr;

void GameControl::Fields(engine::FieldList<GameControl>& f) {
  f.Add("StartPanel", &GameControl::StartPanel);
  f.Add("StagePanel", &GameControl::StagePanel);
}

void GameControl::Awake() {
  if (engine::GameObject::Find("Loader", true) == nullptr) {
    // Started in "main": the load scene runs first and brings the player back here.
    engine::SceneManager::LoadSceneAsync("load");
    return;
  }
  // Stays unset when Awake has left for the load scene, so Start does nothing in that case.
  started_up_ = true;
  _instance = this;
  LanguageTool::Init();
  // On this error the game goes on, and ChnlID keeps the value it had.
  if (!SdkManager::Instance().IsInited() || ChnlControl::Instance() == nullptr) {
    engine::Log::Error("SDK 还没初始化");
  } else {
    GameConfig::ChnlID = ChnlControl::Instance()->Chnl();
  }
}

void GameControl::Start() {
  if (!started_up_) return;
  SdkManager::Instance().Work();
  auto& conf = ConfManager::Instance();
  const int story = conf.GetConstInt("DefaultStartStory");
  // The story's configuration is loaded before StoryData is initialised with the same story
  // number.
  conf.LoadStory(story);
  auto& data = data::DataManager::Instance();
  data.StoryData().Init(story);
  const int index = conf.GetConstInt("DefaultSaveIndex");
  // Exist does not prove the life can be read; a damaged one is caught in ChangeView when StartOld
  // returns false.
  if (data.VeskData().Exist(index)) {
    ChangeView(GameView::Stage1, index);
  } else {
    ChangeView(GameView::Start, 0);
  }
  if (SoundControl::Instance() != nullptr) SoundControl::Instance()->OrderMusic();
  if (!engine::Prefs::Instance().Saving()) UIManager::Toast(LanguageTool::Get("SaveOffTip"));
}

void GameControl::OnDestroy() {
  // A component that left Awake early never became the instance, so its destruction must not clear
  // the pointer.
  if (_instance == this) _instance = nullptr;
}

// Both panels go off before one comes on, so a null panel leaves both hidden.
void GameControl::SetPanel(engine::GameObject* panel) {
  if (StartPanel) StartPanel->SetActive(false);
  if (StagePanel) StagePanel->SetActive(false);
  if (panel != nullptr) panel->SetActive(true);
}

// Start and Stage1 take an int, Stage2 a list of exactly three ints. A break means a wrong
// argument or an absent manager and leads to the error log below the switch; by then the panel has
// already been switched.
bool GameControl::ChangeView(GameView view, const ViewArgs& args) {
  const int* number = std::get_if<int>(&args);
  const auto* list = std::get_if<std::vector<int>>(&args);
  switch (view) {
    case GameView::Start:
      SetPanel(StartPanel.Get());
      if (number == nullptr || StartManager::Instance() == nullptr) break;
      StartManager::Instance()->Init(*number);
      return true;
    case GameView::Stage1:
      SetPanel(StagePanel.Get());
      if (number == nullptr || StageManager::Instance() == nullptr) break;
      if (!StageManager::Instance()->StartOld(*number)) {
        // A damaged life is not played as if whole: the hub, with its texts kept aside.
        ChangeView(GameView::Start, 0);
        UIManager::Toast(LanguageTool::Get("SaveDamagedTip"));
        return false;
      }
      return true;
    case GameView::Stage2:
      SetPanel(StagePanel.Get());
      if (list == nullptr || list->size() != 3 || StageManager::Instance() == nullptr) break;
      if (!StageManager::Instance()->StartNew(*list)) {
        // The old life must not show as if it were the new one: the player stays on the hub.
        SetPanel(StartPanel.Get());
        UIManager::Toast(LanguageTool::Get("StartLifeFail"));
        return false;
      }
      return true;
    default:
      return false;
  }
  engine::Log::Error("ChangeView " + std::to_string(static_cast<int>(view)) +
                     ": the argument does not fit the view");
  return false;
}

void GameControl::UploadResult(std::shared_ptr<data::ResultData> result) {
  ResultUpload::Upload(*this, std::move(result));
}

}  // namespace tess
