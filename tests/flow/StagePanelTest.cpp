// The stage's signed panels in the real scene "main": a handler's popup holds the queue until
// the player answers it, and each entry into a life signs the panels afresh.

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "flow/BasicHandler.h"
#include "flow/EventManager.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "flow/StartupFixture.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "ui/FormManager.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

// A handler shaped like the game's: its template's popup with one button that closes it.
class AskHandler : public tess::BasicHandler {
 public:
  // Holds the test's vector by reference, so that several handlers write into one list and their
  // order can be compared.
  AskHandler(tess::StageManager& stage, std::vector<std::string>& seen) : BasicHandler(stage), _seen(seen) {}

 protected:
  // Both events that the fixture registers use this one template, so a test tells them apart by
  // the recorded name and not by the popup's title.
  void OnInit() override { _form_info = tess::ConfManager::Instance().GetForm("SignUpgrade"); }
  bool OnHandle() override {
    // Records the frame with the name, such as "120 SignUpgrade", before the popup is shown. That
    // lets a test check the exact frame in which the event was handled.
    _seen.push_back(std::to_string(engine::Time::frameCount()) + " " + _event_info->name);
    BasicHandler::OnHandle();
    Popup()->AddButton("OK", [this] { Popup()->Close(); }).StartShow();
    return true;
  }

 private:
  std::vector<std::string>& _seen;
};

// Enters a new life in the real scene and then routes two events to AskHandler, so the tests watch
// the queue and the panels without the effects of the game's own handlers.
class StagePanelTest : public StartupFixture {
 protected:
  void SetUp() override {
    // The form manager is shared by the whole process, so panels signed by an earlier test are
    // dropped before the scene signs its own, and again in TearDown.
    tess::FormManager::ResetInstance();
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain());
    stage = tess::StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    const auto& conf = tess::ConfManager::Instance();
    ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(
        tess::GameView::Stage2,
        std::vector<int>{0, conf.GetConstInt("DefaultStartStory"), conf.GetConstInt("DefaultStartBorn")}));
    game().StepFrames(10);  // the new life's own events go out
    // An open story panel would count as an open form and hold up the events that the tests raise.
    if (stage->FlowControl->IsShow()) stage->FlowControl->Close();  // its opening story, unread
    for (const char* name : {"SignUpgrade", "PostUpgrade"}) {
      auto handler = std::make_shared<AskHandler>(*stage, seen);
      // Init runs before registration, so the handler has its form template by the time the first
      // event can reach it.
      handler->Init();
      stage->EventMgr().RegisterHandler(name, handler);
    }
  }
  void TearDown() override { tess::FormManager::ResetInstance(); }

  tess::PopupControl& Popup() { return *stage->PopupControl; }
  // Answers by a real click on the popup's first button. The frame before the click lays out the
  // button that has just been added; the one after lets the close take effect.
  void Answer() {
    auto* button = Popup().ListControl->GetChild(0);
    ASSERT_NE(button, nullptr);
    game().Step();
    engine::ui::EventSystem::Click(*button);
    game().Step();
  }

  tess::StageManager* stage = nullptr;
  std::vector<std::string> seen;
};

TEST_F(StagePanelTest, TheStageBuildsAndSignsItsPopupAndStoryPanel) {
  ASSERT_TRUE(stage->PopupControl);
  ASSERT_TRUE(stage->FlowControl);
  auto& forms = tess::FormManager::Instance();
  // The forms are signed by the stage's own start-up: nothing in the set-up signs them.
  EXPECT_TRUE(forms.IsSigned(stage->PopupControl.Get()));
  EXPECT_TRUE(forms.IsSigned(stage->FlowControl.Get()));
  EXPECT_EQ(stage->PopupControl->gameObject().parent(), game().Find("Canvas/StagePanel/ShowPanel"));
}

TEST_F(StagePanelTest, APopupHoldsTheNextEventUntilItIsAnswered) {
  auto& vesk = tess::data::DataManager::Instance().VeskData();
  // Taken before the events are queued, since the first is expected exactly one frame later.
  const auto start = engine::Time::frameCount();
  vesk.DoEventNotify("SignUpgrade", {});
  vesk.DoEventNotify("PostUpgrade", {});
  // Far more frames than one event needs, so the second would have been handled by now if the open
  // popup did not hold it.
  game().StepFrames(30);
  ASSERT_EQ(seen, (std::vector<std::string>{std::to_string(start + 1) + " SignUpgrade"}));
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_TRUE(tess::FormManager::Instance().CheckOpen());
  // The second event is still queued, neither lost nor handed out unseen.
  EXPECT_EQ(stage->EventMgr().PendingCount(), 1u);
  Answer();
  // Asks about this popup alone; it must be off the open set before the next event may show it
  // again.
  EXPECT_FALSE(tess::FormManager::Instance().IsOpen(&Popup()));
  game().StepFrames(6);  // within 0.1 s of the answer
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].find("PostUpgrade"), std::string::npos);
  EXPECT_TRUE(Popup().IsShow()) << "the second popup";
}

TEST_F(StagePanelTest, EnteringALifeHidesTheStageDialogsAndDiscardsThePendingOnes) {
  auto& vesk = tess::data::DataManager::Instance().VeskData();
  vesk.DoEventNotify("SignUpgrade", {});
  vesk.DoEventNotify("PostUpgrade", {});
  // Lets the first event open its popup while the second stays in the queue, so that one shown and
  // one waiting dialog meet the change of view.
  game().StepFrames(3);
  ASSERT_TRUE(Popup().IsShow());
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage1, 0));
  EXPECT_FALSE(Popup().IsShow()) << "hidden without being answered";
  EXPECT_FALSE(tess::FormManager::Instance().CheckOpen()) << "the shown set starts afresh";
  // The handler's list would grow within these frames if the second event had survived the change,
  // as no popup holds the queue any more.
  game().StepFrames(30);
  EXPECT_EQ(seen.size(), 1u) << "the pending event was discarded";
}

}  // namespace
}  // namespace flow_test
