/*
 * Brings a test to the main scene with a prepared life and gives it the means to press, read and
 * photograph what is on the stage. SetUp creates and saves the life first, then starts the game
 * and runs it to the main scene, where that life is resumed. Presses go through the event system
 * with frames stepped around them, and lookups start at the stage's own object. Config, life data,
 * forms and the random source are singletons shared by tests and game, so SetUp and TearDown reset
 * forms and rolls.
 */
#include "screens/ScreenFixture.h"

#include <cstdlib>
#include <filesystem>

#include "config/ConfManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/Text.h"
#include "flow/StageManager.h"
#include "foundation/RandomSource.h"
#include "life/DataManager.h"
#include "ui/FormManager.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/TextFloat.h"
#include "ui/UIManager.h"
#include "ui/VeskControl.h"

namespace flow_test {

void ScreenFixture::SetUp() {
  tess::FormManager::ResetInstance();
  {
    auto& conf = tess::ConfManager::Instance();
    // The startup tables come first, because the default story, slot and birth are constants read
    // from them.
    conf.LoadStartup();
    conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
    auto& vesk = Vesk();
    ASSERT_TRUE(vesk.Create(conf.GetConstInt("DefaultSaveIndex"), conf.GetConstInt("DefaultStartStory"),
                            conf.GetConstInt("DefaultStartBorn")));
    // Between creating and saving, so the changes a test makes here are in the save that the game
    // resumes.
    PrepareLife(vesk);
    vesk.Save();
  }
  ResetGame();
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  game().StepFrames(5);
  ASSERT_NE(tess::StageManager::Instance(), nullptr);
  view_ = tess::StageManager::Instance()->VeskControl.Get();
  ASSERT_NE(view_, nullptr);
  CloseEventPanels();
  // Last, so that rolls made during the start or by the closed events are not counted, and a
  // test's script begins with its own first press.
  tess::RandomSource::Reset();
}

void ScreenFixture::TearDown() {
  tess::RandomSource::Reset();
  tess::FormManager::ResetInstance();
}

tess::data::VeskData& ScreenFixture::Vesk() { return tess::data::DataManager::Instance().VeskData(); }

engine::GameObject& ScreenFixture::Stage(const std::string& path) const {
  engine::GameObject* object = tess::StageManager::Instance()->gameObject().FindChild(path);
  if (object == nullptr) ADD_FAILURE() << "no object " << path << " on the stage";
  return *object;
}

std::string ScreenFixture::TextAt(const engine::GameObject& object, const std::string& path) const {
  const engine::GameObject* at = path.empty() ? &object : object.FindChild(path);
  // A missing object or text gives a marker with the path instead of a failure, so the comparison
  // that asked for it fails and names the place.
  if (at == nullptr) return "<no " + path + ">";
  const auto* text = at->GetComponent<engine::ui::Text>();
  return text != nullptr ? text->text() : "<no text at " + path + ">";
}

void ScreenFixture::Click(const engine::GameObject& object) {
  // The frame before lets changes made by the test take effect on the stage, and the one after
  // lets the press do its work.
  game().Step();
  engine::ui::EventSystem::Click(object);
  game().Step();
}

tess::PopupControl& ScreenFixture::Popup() const { return *tess::StageManager::Instance()->PopupControl; }

void ScreenFixture::ClickPopupButton(int i) {
  engine::GameObject* row = Popup().ListControl->GetChild(i);
  ASSERT_NE(row, nullptr) << "the popup has no button " << i;
  ASSERT_TRUE(row->activeInHierarchy()) << "popup button " << i << " is hidden";
  Click(*row);
}

void ScreenFixture::CloseEventPanels() {
  auto* stage = tess::StageManager::Instance();
  // Closing one panel can let a queued event open the next, so frames are stepped between rounds.
  // The limit of 50 stops a panel that keeps coming back from hanging the test; the check below
  // then reports it.
  for (int i = 0; i < 50 && tess::FormManager::Instance().CheckOpen(); ++i) {
    if (stage->PopupControl && stage->PopupControl->IsShow()) stage->PopupControl->Close();
    if (stage->FlowControl && stage->FlowControl->IsShow()) stage->FlowControl->Close();
    game().StepFrames(3);
  }
  ASSERT_FALSE(tess::FormManager::Instance().CheckOpen());
}

void ScreenFixture::Look(const std::string& name) {
  game().StepFrames(2);
  const char* keep = std::getenv("TESS_KIT_SNAPSHOTS");
  const auto file = (keep != nullptr ? std::filesystem::path(keep) : game().TempDir("look")) / (name + ".png");
  ASSERT_TRUE(engine::ui::Snapshot::SavePng(file.string()));
}

std::string ScreenFixture::LastToast() const {
  auto* ui = tess::UIManager::Instance();
  // Empty means that no toast was shown, which the tests of refused fees rely on.
  if (ui == nullptr || !ui->TextFloat || ui->TextFloat->ShownText() == nullptr) return "";
  return ui->TextFloat->ShownText()->text();
}

}  // namespace flow_test
