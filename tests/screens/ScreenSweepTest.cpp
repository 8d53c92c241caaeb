// Every function panel of a life, opened year after year with the default story's data: every
// button in it pressed and every popup it opens answered with its first button. Nothing may log
// an error or crash, and the life must stay playable to the end of the sweep.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "flow/StageManager.h"
#include "foundation/ScopedRandom.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/ScreenFixture.h"
#include "ui/FlowControl.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/ResultControl.h"

namespace flow_test {
namespace {

using tess::data::MasterPropType;

class ScreenSweepTest : public ScreenFixture, public testing::WithParamInterface<int> {
 protected:
  // Rich enough that most actions are paid and go on to their effects.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& master = vesk.Master();
    master.UpdProp(static_cast<int>(MasterPropType::Money), 50000);
    master.UpdProp(static_cast<int>(MasterPropType::Energy), 100);
    master.Change();
  }

  std::vector<engine::GameObject*> OpenPanels() {
    std::vector<engine::GameObject*> open;
    engine::GameObject& show = Stage("ShowPanel");
    for (std::size_t i = 0; i < show.childCount(); ++i) {
      engine::GameObject* panel = show.GetChild(i);
      if (panel->activeInHierarchy() && panel->GetComponent<tess::FormControl>() != nullptr &&
          panel != &tess::StageManager::Instance()->PopupControl->gameObject() &&
          panel != &tess::StageManager::Instance()->FlowControl->gameObject()) {
        open.push_back(panel);
      }
    }
    return open;
  }

  // Answers what a press opened, and what that answer opened in turn (an event and its outcome):
  // the popup's first button, a story's first button; then closes what is left.
  void Answer() {
    for (int k = 0; k < 20 && !Vesk().Master().Death(); ++k) {
      if (!Proceed()) break;
    }
    WaitForAdvert();
    if (!Vesk().Master().Death()) CloseEventPanels();
  }

  // One step of answering: the popup's first button, or a story's first button once its lines are
  // out. False when neither is open.
  bool Proceed() {
    auto* stage = tess::StageManager::Instance();
    WaitForAdvert();
    game().StepFrames(3);  // a queued event opens its popup on a later frame
    if (stage->PopupControl->IsShow() && stage->PopupControl->ButtonCount() > 0) {
      ClickPopupButton(0);
      return true;
    }
    if (stage->FlowControl->IsShow()) {
      game().StepFrames(120);  // the story reveals its lines before its buttons
      engine::GameObject* row = stage->FlowControl->ListControl->GetChild(0);
      if (row == nullptr || !row->activeInHierarchy()) return false;
      Click(*row);
      return true;
    }
    return false;
  }

  // An advert plays on its stand-in screen over everything until it ends.
  void WaitForAdvert() {
    const auto playing = [] {
      const auto* screen = engine::GameObject::Find("Canvas/AdvertScreen");
      return screen != nullptr && screen->activeInHierarchy();
    };
    if (playing()) game().StepUntil([&] { return !playing(); }, 60.0);
  }

  void PressEverything(engine::GameObject& panel) {
    std::vector<engine::GameObject*> buttons;
    for (auto* button : panel.GetComponentsInChildren<engine::ui::Button>()) {
      if (button->gameObject().name() != "Close") buttons.push_back(&button->gameObject());
    }
    for (engine::GameObject* button : buttons) {
      if (Vesk().Master().Death() || !panel.activeInHierarchy()) return;
      if (!button->activeInHierarchy()) continue;
      Click(*button);
      ++presses;
      Answer();
    }
  }

  // What a press on the object at path reaches.
  std::string Over(const std::string& path) {
    const auto r = engine::ui::CanvasRenderer::ToScreen(Stage(path).transform().worldRect());
    const engine::GameObject* hit = engine::ui::EventSystem::Raycast({r.x + r.w / 2, r.y + r.h / 2});
    return hit != nullptr ? hit->Path() : "nothing";
  }

  int presses = 0;
  std::set<int> opened;

  void CloseAll() {
    for (engine::GameObject* panel : OpenPanels()) panel->GetComponent<tess::FormControl>()->Close();
    CloseEventPanels();
  }
};

TEST_P(ScreenSweepTest, EveryPanelAnswersEveryPressYearAfterYear) {
  tess::ScopedRandom random(static_cast<std::uint64_t>(GetParam()));
  int years = 0;
  for (; years < 30 && !Vesk().Master().Death(); ++years) {
    for (int id = 1; id <= 15 && !Vesk().Master().Death(); ++id) {
      engine::GameObject& func = Stage("Vesk/Funcs/Func" + std::to_string(id));
      if (!func.activeInHierarchy()) continue;
      Click(func);
      opened.insert(id);
      // The system menu can quit the game and end the life; its own tests press its buttons.
      if (auto& menu = Stage("System"); menu.activeInHierarchy()) {
        menu.GetComponent<tess::FormControl>()->Close();
        continue;
      }
      for (engine::GameObject* panel : OpenPanels()) PressEverything(*panel);
      if (!Vesk().Master().Death()) CloseAll();
    }
    if (Vesk().Master().Death()) break;
    const int year = Vesk().Year();
    Click(Stage("Vesk/Bottom/Next"));
    ASSERT_EQ(Vesk().Year(), year + 1) << "the next-year button was covered by " << Over("Vesk/Bottom/Next");
    Answer();
    // The cold panel stays over the button for a moment after each year.
    game().StepUntil([&] { return !Stage("Vesk/Bottom/Cold").activeInHierarchy(); }, 10.0);
  }
  EXPECT_GT(years, 0);
  EXPECT_GE(opened.size(), 8u) << "the sweep reached too few panels to mean much";
  EXPECT_GT(presses, 100);
  if (Vesk().Master().Death()) {
    // A life ended by an answer goes on to its result like one ended by age.
    const auto result_shown = [] {
      const auto& result = tess::StageManager::Instance()->ResultControl;
      return result && result->IsShow();
    };
    for (int k = 0; k < 50 && !result_shown(); ++k) Proceed();
    EXPECT_TRUE(result_shown());
  }
  EXPECT_TRUE(errors_.empty()) << errors_.size() << " error lines, the first: " << errors_.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScreenSweepTest, testing::Range(1, 7));

}  // namespace
}  // namespace flow_test
