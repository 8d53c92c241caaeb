/*
 * Plays the preface as a chain of delayed calls. OnInit records the resting height of each line,
 * OnShow resets the panel and books the first ShowLine, and ShowLine shows one line and books
 * itself again until the lines run out and the start button appears. OnInit has to run before the
 * first ShowLine, which reads home_y by line index.
 */
#include "ui/PrefacControl.h"

#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "flow/GameControl.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "ui/BehaviorTool.h"

namespace tess {

ENGINE_COMPONENT(PrefacControl);
ENGINE_ACTION(PrefacControl, OnStartClick);

void PrefacControl::Fields(engine::FieldList<PrefacControl>& f) {
  f.Inherit<ViewControl>();
  f.Add("MoveTime", &PrefacControl::MoveTime);
  f.Add("InterTime", &PrefacControl::InterTime);
  f.Add("ShowPanel", &PrefacControl::ShowPanel);
  f.Add("StartButton", &PrefacControl::StartButton);
}

void PrefacControl::OnInit() {
  if (StartButton) {
    if (auto* text = BehaviorTool::ChildText(*StartButton, "Text")) text->SetText(LanguageTool::Get("StartVesk"));
  }
  if (!ShowPanel) return;
  for (std::size_t i = 0; i < ShowPanel->childCount(); ++i) {
    home_y.push_back(ShowPanel->GetChild(i)->transform().localPosition().y);
  }
  if (ShowPanel->childCount() < ConfManager::Instance().PrefacInfos.size()) {
    engine::Log::Error("preface: " + std::to_string(ConfManager::Instance().PrefacInfos.size()) +
                       " lines but only " + std::to_string(ShowPanel->childCount()) + " line texts");
  }
}

void PrefacControl::OnShow() {
  // A call still pending from an earlier showing would otherwise run beside the new chain and move
  // show_index twice as fast.
  CancelInvoke("ShowLine");
  show_index = 0;
  if (StartButton) StartButton->SetActive(false);
  if (ShowPanel) {
    for (std::size_t i = 0; i < ShowPanel->childCount(); ++i) {
      auto* line = ShowPanel->GetChild(i);
      // A rise left unfinished would go on moving the line after it is hidden and started anew.
      engine::ui::Tweens::KillTarget(*line);
      line->SetActive(false);
    }
  }
  Invoke("ShowLine", InterTime, [this] { ShowLine(); });
}

void PrefacControl::OnHide() { CancelInvoke("ShowLine"); }

void PrefacControl::ShowLine() {
  const auto& lines = ConfManager::Instance().PrefacInfos;
  // This extra call after the last line brings the button. With three lines and InterTime 0.1 it
  // comes after about 0.4 s, while the lines are still rising.
  if (show_index >= static_cast<int>(lines.size())) {
    if (StartButton) StartButton->SetActive(true);
    return;
  }
  if (ShowPanel) {
    if (auto* line = BehaviorTool::ShowChild(*ShowPanel, show_index)) {
      const float y = home_y.at(static_cast<std::size_t>(show_index));
      // A line that rests at -50 starts at -150 and climbs back to -50; x stays as it is.
      line->transform().SetLocalPosition({line->transform().localPosition().x, y - RiseDist});
      engine::ui::Tweens::MoveY(*line, y, RiseTime);
      if (auto* text = line->GetComponent<engine::ui::Text>()) text->SetText(LanguageTool::Get(lines[show_index]));
    }
  }
  // The index advances even when no child was found for the line, so the chain still reaches the
  // start button.
  show_index += 1;
  Invoke("ShowLine", InterTime, [this] { ShowLine(); });
}

void PrefacControl::OnStartClick() {
  data::DataManager::Instance().SpaceData().SetFirst(1);
  auto* game = GameControl::Instance();
  if (game == nullptr) return;
  const auto& conf = ConfManager::Instance();
  game->ChangeView(GameView::Stage2, std::vector<int>{conf.GetConstInt("DefaultSaveIndex"),
                                                      conf.GetConstInt("DefaultStartStory"),
                                                      conf.GetConstInt("DefaultStartBorn")});
}

}  // namespace tess
