// The system menu in the real scene "main": opened from the main in-life view by its function
// button, its level and coin line, the sound switch, ending the life by advert, and quitting.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/FuncItem.h"
#include "config/GuestLevel.h"
#include "config/LanguageTool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/Text.h"
#include "flow/StageManager.h"
#include "flow/StartupFixture.h"
#include "foundation/JsonText.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "services/CsjUnAdsHandler.h"
#include "services/FakeHandlers.h"
#include "ui/FormManager.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/SoundControl.h"
#include "ui/SystemControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

// Each test begins in the main in-life view of a life that was saved beforehand and loaded by the
// real start-up, with the system menu's button as the sole function. From there a test calls
// OpenMenu() and works on the menu's children through Find().
class SystemControlTest : public StartupFixture {
 protected:
  void SetUp() override {
    // The form manager is a singleton. It is reset here and in TearDown so that forms left open by
    // one test do not count as open in the next.
    tess::FormManager::ResetInstance();
    {
      auto& conf = tess::ConfManager::Instance();
      // The startup tables come first, because the constants that choose the story, the save slot
      // and the birth are read from ConfManager afterwards.
      conf.LoadStartup();
      conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
      ASSERT_TRUE(Vesk().Create(conf.GetConstInt("DefaultSaveIndex"), 1, conf.GetConstInt("DefaultStartBorn")));
      Vesk().NextYear();
      Vesk().Save();
    }
    // Save() above must come before this: the restarted game is to find the life in the store, not
    // in the objects used to make it.
    ResetGame();
    // Read here, between the reset and the first scene, so a derived fixture has to fill chnl_
    // before it calls this SetUp.
    if (!chnl_.empty()) UseAssets(Overlay({{"chnl.json", chnl_}}));
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain());
    game().StepFrames(5);
    auto* stage = tess::StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    view = stage->VeskControl.Get();
    ASSERT_NE(view, nullptr);
    CloseEventPanels();
    // Only the menu's button, whatever limits the story gives it.
    auto& funcs = tess::ConfManager::Instance().FuncItems;
    funcs.clear();
    // The id and the map key are both 15, and OpenMenu() finds the button under the name "Func15".
    // Changing the number here means changing it there.
    auto row = std::make_shared<tess::FuncItem>();
    row->id = 15;
    row->name = "SystemDesc";
    funcs[15] = row;
    // Shows the view once more so that its buttons are built from the table just replaced.
    view->Show();
  }
  void TearDown() override { tess::FormManager::ResetInstance(); }

  static tess::data::VeskData& Vesk() { return tess::data::DataManager::Instance().VeskData(); }
  // The menu is a sibling of the life view, so the search starts at the view's parent. Both this
  // and Find() dereference the result at once and need an existing path.
  engine::GameObject& Menu() const { return *view->gameObject().parent()->FindChild("System"); }
  engine::GameObject& Find(const char* path) const { return *Menu().FindChild(path); }
  std::string TextAt(const char* path) const { return Find(path).GetComponent<engine::ui::Text>()->text(); }
  tess::PopupControl& Popup() const { return *tess::StageManager::Instance()->PopupControl; }
  // The step before lets earlier changes settle, so that the object is judged and pressed in its
  // current state; the step after gives the handlers a frame to act. A hidden object fails the
  // test instead of being pressed.
  void Click(const engine::GameObject& object) {
    game().Step();
    ASSERT_TRUE(object.activeInHierarchy()) << object.name();
    engine::ui::EventSystem::Click(object);
    game().Step();
  }
  void OpenMenu() {
    Click(*view->gameObject().FindChild("Funcs/Func15"));
    ASSERT_TRUE(Menu().activeInHierarchy());
  }
  std::string Toast() {
    // Reads the label whether or not the toast is still on screen, so the text may be that of a
    // toast already gone.
    return game().Find("Canvas/ToastPanel/TextFloat/Text")->GetComponent<engine::ui::Text>()->text();
  }
  void Look(const std::string& name) {
    game().StepFrames(2);
    // With the variable set, the pictures are kept in that directory; otherwise they go to a
    // temporary one.
    const char* keep = std::getenv("TESS_KIT_SNAPSHOTS");
    const auto file = (keep != nullptr ? std::filesystem::path(keep) : game().TempDir("look")) / (name + ".png");
    ASSERT_TRUE(engine::ui::Snapshot::SavePng(file.string()));
  }
  void CloseEventPanels() {
    auto* stage = tess::StageManager::Instance();
    // Closing one panel can let another open, hence the loop with a few frames after each round.
    // The limit of 50 rounds, or 150 frames, keeps a panel that will not close from hanging the
    // test.
    for (int i = 0; i < 50 && tess::FormManager::Instance().CheckOpen(); ++i) {
      if (stage->PopupControl && stage->PopupControl->IsShow()) stage->PopupControl->Close();
      if (stage->FlowControl && stage->FlowControl->IsShow()) stage->FlowControl->Close();
      game().StepFrames(3);
    }
  }

  tess::VeskControl* view = nullptr;
  std::string chnl_;  // the channel settings, when not the packaged ones
};

TEST_F(SystemControlTest, ShowsTheGuestLevelProgressOrFullAtTheLastLevel) {
  auto& space = tess::data::DataManager::Instance().SpaceData();
  auto& levels = tess::ConfManager::Instance().GuestLevels;
  ASSERT_TRUE(levels.contains(space.Level()));
  // Works on a copy, so the row that was loaded stays untouched while up_exp takes its three
  // values.
  auto row = std::make_shared<tess::GuestLevel>(*levels.at(space.Level()));
  // With 120 experience a limit of 500 reads "120/500"; 0 and -1 both mean that no further level
  // follows and read as full.
  for (const int up_exp : {500, 0, -1}) {
    row->up_exp = up_exp;
    levels[space.Level()] = row;
    space.SetExp(120);
    space.SetCoin(37);
    OpenMenu();
    EXPECT_EQ(TextAt("Box/Info/Level/Value"), std::to_string(space.Level()));
    EXPECT_EQ(TextAt("Box/Info/Level/Progress"),
              up_exp > 0 ? "120/500" : tess::LanguageTool::Get("AlreadyFull")) << up_exp;
    EXPECT_EQ(TextAt("Box/Info/Coin/Value"), "37");
    EXPECT_EQ(TextAt("Box/Title"), tess::LanguageTool::Get("SystemTitle"));
    if (up_exp == 500) Look("system_menu");
    Click(Find("Box/Close"));
    EXPECT_FALSE(Menu().activeInHierarchy());
  }
}

TEST_F(SystemControlTest, MusicSwitchedOffStopsAndIsStoredAtOnce) {
  auto* sound = tess::SoundControl::Instance();
  ASSERT_NE(sound, nullptr);
  // Fixes the starting state, so that the single press below has to switch the music off.
  sound->SetMusic(true, true);
  OpenMenu();
  EXPECT_TRUE(Find("Box/Music/On").activeSelf());
  Click(Find("Box/Music"));
  EXPECT_FALSE(sound->CanMusic());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::Instance().GetInt(tess::SoundControl::MusicKey, -1), 0);
  EXPECT_FALSE(Find("Box/Music/On").activeSelf());
  EXPECT_TRUE(Find("Box/Music/Off").activeSelf());
  Click(Find("Box/Effect"));
  // The effect's starting state is not set here, so the flag, the stored value and the icon are
  // compared with one another instead of with a fixed result.
  EXPECT_EQ(sound->CanEffct(), engine::Prefs::Instance().GetInt(tess::SoundControl::EffctKey, -1) == 1);
  EXPECT_EQ(Find("Box/Effect/On").activeSelf(), sound->CanEffct());
}

TEST_F(SystemControlTest, FunctionsNotOpenShowThePopupThatItsButtonCloses) {
  const auto form = tess::ConfManager::Instance().GetForm("FuncNotOpen");
  ASSERT_TRUE(form);
  for (const char* button : {"Box/Buttons/Color", "Box/Buttons/Redeem", "Box/Buttons/Signin"}) {
    OpenMenu();
    Click(Find(button));
    ASSERT_TRUE(Popup().IsShow()) << button;
    EXPECT_EQ(Popup().TitleText->text(), tess::LanguageTool::Get(form->title));
    Click(*Popup().ListControl->GetChild(0));
    EXPECT_FALSE(Popup().IsShow());
    EXPECT_TRUE(Menu().activeInHierarchy()) << "the menu stays under the popup";
    Click(Find("Box/Close"));
  }
}

TEST_F(SystemControlTest, TheVersionPanelOpensOverTheMenu) {
  OpenMenu();
  Click(Find("Box/Buttons/Version"));
  // This panel is a child of the menu, so being active in the hierarchy also proves that the menu
  // itself is still open.
  EXPECT_TRUE(Find("Version").activeInHierarchy());
  Look("system_version");
}

TEST_F(SystemControlTest, ExitSavesAndQuits) {
  auto& master = Vesk().Master();
  master.props[2] = 98765;  // money changed since the last save
  master.Change();
  OpenMenu();
  Click(Find("Box/Exit"));
  EXPECT_TRUE(engine::Engine::Instance().quitRequested());
  engine::Prefs::ResetInstance();  // what a restart finds on disk
  const int slot = tess::ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  // The key is the slot number followed by "_master", so slot 1 would be read from "1_master". The
  // numeric property ids become text keys in the stored JSON.
  const auto stored =
      tess::JsonText::Parse(engine::Prefs::Instance().GetString(std::to_string(slot) + "_master"));
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["props"]["2"].ToText(), "98765");
}

// One way the advert can end and what must follow. The mode also serves as the name of the test
// case.
struct FinishCase {
  const char* mode;   // what the desktop advert ends in
  const char* toast;  // "" when none
  bool dies;
};

class SystemFinishTest : public SystemControlTest, public ::testing::WithParamInterface<FinishCase> {
 protected:
  void SetUp() override {
    // The mode, the channel settings and the empty journal must all be ready before the base
    // SetUp, since that call already runs the start-up which uses them.
    engine::Prefs::Instance().SetString(tess::CsjUnAdsHandler::kModeKey, GetParam().mode);
    // The desktop advert, with statistics kept where the test can read them.
    chnl_ = R"({"plat": 1, "chnl": 10002, "game": 10005, "stat": {"hdlr": "FakeStat", "name": "stat"},)"
            R"( "ads": {"hdlr": "CsjUnAdsHandler", "key": "desktop", "insert": "desktop-insert", "reward": "desktop-reward"}})";
    testing_support::FakeJournal::Clear();
    SystemControlTest::SetUp();
  }
  static std::vector<std::string> AdStats() {
    std::vector<std::string> lines;
    for (const auto& line : testing_support::FakeJournal::Lines()) {
      // Other statistics may be written on the way; keeping just the advert lines leaves the
      // comparison exact in content and order.
      if (line.starts_with("stat Ad")) lines.push_back(line);
    }
    return lines;
  }
};

TEST_P(SystemFinishTest, TheLifeEndsOnlyForAWatchedAdvert) {
  const auto& c = GetParam();
  game().StepFrames(30);  // the advert loads
  OpenMenu();
  Click(Find("Box/Finish"));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(Popup().TitleText->text(), tess::LanguageTool::Get(tess::ConfManager::Instance().GetForm("DirectFinish")->title));
  if (std::string(c.mode) == "Reward") Look("system_finish");
  Click(*Popup().ListControl->GetChild(0));  // watch the advert
  game().StepFrames(120);
  EXPECT_EQ(Vesk().Master().Death(), c.dies);
  // A press is counted even when no advert comes, while AdShow1 is written for the rewarded case
  // alone: closing the advert early leaves only the click.
  const std::vector<std::string> watched{"stat AdClick1 1", "stat AdShow1 1"};
  const std::vector<std::string> pressed{"stat AdClick1 1"};
  EXPECT_EQ(AdStats(), c.dies ? watched : pressed);
  if (c.dies) {
    EXPECT_EQ(Vesk().Master().death, static_cast<int>(tess::data::MasterDeathType::自杀));
    EXPECT_FALSE(Menu().activeInHierarchy());
    EXPECT_TRUE(tess::StageManager::Instance()->ResultControl->IsShow()) << "the death's handler shows the result";
  } else {
    // Without the reward nothing is lost: the popup stays for another try or for its second
    // button, which declines.
    EXPECT_TRUE(Popup().IsShow());
    EXPECT_TRUE(Menu().activeInHierarchy());
    EXPECT_EQ(Toast(), tess::LanguageTool::Get(c.toast));
    Click(*Popup().ListControl->GetChild(1));  // no, thanks
    EXPECT_FALSE(Popup().IsShow());
  }
}

// The modes become part of the test names, so they must be unique and made of characters that
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Outcomes, SystemFinishTest,
                         ::testing::Values(FinishCase{"Reward", "", true}, FinishCase{"Close", "AdvertError2", false},
                                           FinishCase{"NoFill", "AdvertError1", false}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace flow_test
