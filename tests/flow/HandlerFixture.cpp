/*
 * Starts the game headless with a test channel, begins a default life and gives tests the means to
 * raise events, press buttons and read texts. Enter must run first, since the accessors look up
 * objects of the running main scene. SetUp also closes the opening story, so a test starts with
 * the event queue free. Time moves only when frames are stepped, which is why raising and pressing
 * step the game themselves.
 */
#include "flow/HandlerFixture.h"

#include <gtest/gtest.h>

#include "config/ConfManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/EventManager.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "ui/DialogControl.h"
#include "ui/FlowControl.h"
#include "ui/FormControl.h"
#include "ui/FormManager.h"
#include "ui/ListControl.h"

namespace flow_test {

void HandlerFixture::Enter(const std::string& save_path) {
  // With an empty path the channel gets an empty save address; "/save" becomes the local server's
  // full URL, spliced between the two raw string halves below.
  const std::string save = save_path.empty() ? "" : server.Url(save_path);
  const std::string chnl = R"({"plat": 1, "chnl": 10002, "game": 10005,
    "ctrl": {"hdlr": "FakeCtrl", "save": ")" + save + R"(", "rank": ""}})";
  const std::string flow = R"({"load": [{"kind": 1, "servs": ["ctrl"]}], "work": []})";
  // The overlay has to be in place before the load scene starts, or startup would run with the
  // other channel and flow settings.
  UseAssets(Overlay({{"chnl.json", chnl}, {"flow.json", flow}}));
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  const auto& conf = tess::ConfManager::Instance();
  // The three integers are read by position: save index, start story, start birth.
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(
      tess::GameView::Stage2, std::vector<int>{conf.GetConstInt("DefaultSaveIndex"), conf.GetConstInt("DefaultStartStory"),
                                               conf.GetConstInt("DefaultStartBorn")}));
}

void HandlerFixture::SetUp() {
  Enter();
  // The opening story arrives through the event queue, so it needs a few frames before it can be
  // shown.
  game().StepFrames(3);
  ASSERT_TRUE(Shown("Flow")) << "a new life opens with its story";
  CloseStory();
}

void HandlerFixture::CloseStory() {
  // A story must already be showing. Its lines are revealed over time, and the press is valid only
  // when none are pending.
  ASSERT_TRUE(game().StepUntil([this] { return Panel("Flow").GetComponent<tess::FlowControl>()->PendingLines() == 0; }, 60));
  game().StepFrames(60);  // the button comes after the last line
  PressButton("Flow", 0);
  ASSERT_FALSE(Shown("Flow"));
}

tess::StageManager& HandlerFixture::Stage() const { return *tess::StageManager::Instance(); }
tess::data::VeskData& HandlerFixture::Vesk() const { return tess::data::DataManager::Instance().VeskData(); }

engine::GameObject& HandlerFixture::Panel(std::string_view name) const {
  auto* panel = game_->Find(std::string("Canvas/StagePanel/ShowPanel/") + std::string(name));
  // The result is a reference and cannot stand for a missing panel, so a wrong name ends the test
  // with an exception instead of a null access.
  if (panel == nullptr) throw std::logic_error("no stage panel " + std::string(name));
  return *panel;
}

std::string HandlerFixture::Text(std::string_view path) const {
  auto* object = game_->Find(std::string("Canvas/StagePanel/ShowPanel/") + std::string(path));
  auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->text() : "<none>";
}

void HandlerFixture::Raise(const std::string& name, const tess::data::EventArgs& args) {
  // A pump in its last wait before ending would leave the event for the next one.
  game().StepUntil([this] { return !Stage().EventMgr().Running(); }, 1);
  // The event is raised even if the queue is still running after the wait, as when an earlier
  // event holds it.
  Vesk().DoEventNotify(name, args);
  game().StepFrames(3);
}

int HandlerFixture::Buttons(std::string_view panel) const {
  return Panel(panel).GetComponent<tess::DialogControl>()->ButtonCount();
}

void HandlerFixture::Press(const engine::GameObject& object) {
  // One frame runs before the click so pending changes reach the UI, and one after it so its
  // effects are visible to the caller's checks.
  game().Step();
  engine::ui::EventSystem::Click(object);
  game().Step();
}

void HandlerFixture::PressButton(std::string_view panel, int index) {
  auto* list = Panel(panel).GetComponent<tess::DialogControl>()->ListControl.Get();
  ASSERT_NE(list, nullptr);
  auto* button = list->GetChild(index);
  ASSERT_NE(button, nullptr);
  Press(*button);
}

std::string HandlerFixture::Toast() const {
  auto* object = game_->Find("Canvas/ToastPanel/TextFloat/Text");
  auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->text() : "";
}

}  // namespace flow_test
