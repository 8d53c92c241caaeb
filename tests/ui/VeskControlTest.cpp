// The main in-life view in the real scene "main": a saved life resumed on the stage, the
// next-year button pressed as a finger would, the function and reward buttons, the marks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/FuncItem.h"
#include "config/LanguageTool.h"
#include "config/RewardItem.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "flow/StartupFixture.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "services/CsjUnAdsHandler.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/ReportUI.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::data::MasterPropType;

// Each test begins with a life that was played and saved on the data classes alone, then reached
// again through a fresh start of the game, so the view is checked against a real save. Tests press
// objects with Click, read texts with TextAt and compare them with DataManager and the
// configuration.
class VeskControlTest : public StartupFixture {
 protected:
  void SetUp() override {
    // FormManager is a singleton that outlives a fixture, so it is reset here and again in
    // TearDown; otherwise panels left open by one test would count in CheckOpen of the next.
    tess::FormManager::ResetInstance();
    {
      // A life saved by an earlier run, a few years in.
      auto& conf = tess::ConfManager::Instance();
      conf.LoadStartup();
      conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
      auto& vesk = Vesk();
      // A failed fatal assertion leaves SetUp at once, and googletest then skips the test body, so
      // no test runs with a null view.
      ASSERT_TRUE(vesk.Create(conf.GetConstInt("DefaultSaveIndex"), 1, conf.GetConstInt("DefaultStartBorn")));
      for (int i = 0; i < 3; ++i) vesk.NextYear();
      vesk.Save();
      // The copy is taken before ResetGame so the first test can compare the resumed chronicle
      // with the notes as they stood at the save.
      saved_notes = vesk.Record().notes;
    }
    ResetGame();
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain());
    game().StepFrames(5);
    ASSERT_NE(tess::StageManager::Instance(), nullptr);
    // Borrowed from the stage: the fixture never deletes it, and it is valid only while the main
    // scene lives.
    view = tess::StageManager::Instance()->VeskControl.Get();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override { tess::FormManager::ResetInstance(); }

  static tess::data::VeskData& Vesk() { return tess::data::DataManager::Instance().VeskData(); }
  // The path is relative to the view's object and must exist, because the result is dereferenced
  // without a check.
  engine::GameObject& Find(const char* path) const { return *view->gameObject().FindChild(path); }
  std::string TextAt(const char* path) const { return Find(path).GetComponent<engine::ui::Text>()->text(); }
  // A frame runs before the press so that changes just made by the test take effect, and another
  // after it so the handlers' results can be checked at once.
  void Click(const engine::GameObject& object) {
    game().Step();
    engine::ui::EventSystem::Click(object);
    game().Step();
  }
  // Saves a picture for a person to look at; only the writing is asserted, not the content. The
  // folder comes from TESS_KIT_SNAPSHOTS when it is set, otherwise from a temporary one.
  void Look(const std::string& name) {
    game().StepFrames(2);
    const char* keep = std::getenv("TESS_KIT_SNAPSHOTS");
    const auto file = (keep != nullptr ? std::filesystem::path(keep) : game().TempDir("look")) / (name + ".png");
    ASSERT_TRUE(engine::ui::Snapshot::SavePng(file.string()));
  }
  // Replaces the story's functions with ones whose limits are given.
  static void SetFuncs(const std::vector<std::pair<int, std::vector<std::string>>>& rows) {
    // This edits the ConfManager singleton in place and tells the view nothing, so callers follow
    // it with view->Show() to redraw the buttons. The same holds for SetRewards.
    auto& funcs = tess::ConfManager::Instance().FuncItems;
    funcs.clear();
    for (const auto& [id, lmt] : rows) {
      auto row = std::make_shared<tess::FuncItem>();
      row->id = id;
      // All rows share one language key, which is why a button's text proves the lookup and not
      // which function it belongs to.
      row->name = "FamilyDesc";
      row->appear_lmt = lmt;
      funcs[id] = row;
    }
  }
  static void SetRewards(const std::vector<std::pair<int, int>>& rows) {
    auto& rewards = tess::ConfManager::Instance().RewardItems;
    rewards.clear();
    for (const auto& [id, coin] : rows) {
      auto row = std::make_shared<tess::RewardItem>();
      row->id = id;
      row->name = "RewardDesc";
      // The description is the bare placeholder, so the popup's content is just the amount: a
      // reward of 50 reads "50".
      row->desc = "{0}";
      row->coin = coin;
      rewards[id] = row;
    }
  }
  // False also when a parent is hidden, unlike activeSelf, which the function tests use to look at
  // a button's own state.
  bool Shown(const char* path) const { return Find(path).activeInHierarchy(); }
  // The year's events cover the view with their popups; close them as their close button does.
  void CloseEventPanels() {
    auto* stage = tess::StageManager::Instance();
    // Bounded to 50 rounds of three frames, 150 in all, so panels that keep reopening end in the
    // failed assertion below and not in an endless loop.
    for (int i = 0; i < 50 && tess::FormManager::Instance().CheckOpen(); ++i) {
      if (stage->PopupControl && stage->PopupControl->IsShow()) stage->PopupControl->Close();
      if (stage->FlowControl && stage->FlowControl->IsShow()) stage->FlowControl->Close();
      game().StepFrames(3);
    }
    ASSERT_FALSE(tess::FormManager::Instance().CheckOpen());
  }

  tess::VeskControl* view = nullptr;
  std::vector<std::string> saved_notes;
};

TEST_F(VeskControlTest, AResumedLifeShowsItsMasterAndRefillsTheChronicle) {
  EXPECT_TRUE(view->IsShow());
  EXPECT_EQ(TextAt("Header/Name"), Vesk().Master().Name());
  EXPECT_EQ(TextAt("Header/Props/Money/Value"), std::to_string(Vesk().Master().GetProp(MasterPropType::Money)));
  EXPECT_EQ(TextAt("Header/Props/Energy/Value"),
            std::to_string(Vesk().Master().GetProp(MasterPropType::Energy)) + "/" +
                std::to_string(Vesk().Master().GetProp(MasterPropType::EnergyLmt)));
  EXPECT_EQ(TextAt("Bottom/Next/Text"), "下一年");
  ASSERT_FALSE(saved_notes.empty());
  // Equality matters here: a resume that refilled the chronicle twice, or not at all, would give
  // another count.
  EXPECT_EQ(view->ReportUI->LineCount(), static_cast<int>(saved_notes.size()));
  const std::string age = std::to_string(Vesk().Master().Age());
  // Only the age and the slash after it are searched for, so the rest of the mark may change
  // without breaking the test.
  EXPECT_NE(TextAt("Header/Mark").find(age + "/"), std::string::npos) << TextAt("Header/Mark");
  Look("vesk_resumed");
}

TEST_F(VeskControlTest, TheNextYearButtonAddsAYearItsNotesAndTheColdPanel) {
  const int year = Vesk().Year();
  const int lines = view->ReportUI->LineCount();
  Click(Find("Bottom/Next"));
  EXPECT_EQ(Vesk().Year(), year + 1);
  // One year may write several notes, so this asks only for growth; the next check ties the exact
  // count to the record.
  EXPECT_GT(view->ReportUI->LineCount(), lines) << "the year's note reached the chronicle";
  EXPECT_EQ(view->ReportUI->LineCount(), static_cast<int>(Vesk().Record().notes.size()));
  EXPECT_TRUE(Shown("Bottom/Cold"));

  // A press while it is cold does nothing to the life; the cover goes by itself.
  Click(Find("Bottom/Cold"));
  EXPECT_EQ(Vesk().Year(), year + 1);
  // Long enough to outlast the cold cover, which has to vanish without any input.
  game().StepFrames(150);
  EXPECT_FALSE(Shown("Bottom/Cold"));
  // Popups must be gone before the second press, since they lie over the view.
  CloseEventPanels();
  Click(Find("Bottom/Next"));
  EXPECT_EQ(Vesk().Year(), year + 2);
  Look("vesk_next");
}

TEST_F(VeskControlTest, ANewLifeShowsItsOwnMasterAndItsNotesFromTheOpeningStory) {
  const auto& conf = tess::ConfManager::Instance();
  // The new life starts while the resumed one is on the stage. Vesk() is called afresh in each
  // check below, so the view is compared with the new master and not the old one.
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(
      tess::GameView::Stage2, std::vector<int>{1, conf.GetConstInt("DefaultStartStory"), conf.GetConstInt("DefaultStartBorn")}));
  EXPECT_TRUE(view->IsShow());
  EXPECT_EQ(TextAt("Header/Name"), Vesk().Master().Name());
  // The opening story refills the chronicle when it is left by its button, as a player leaves it.
  auto* story = tess::StageManager::Instance()->FlowControl.Get();
  // Waits for the lines to run out, because the button that leaves the story is not there before
  // that.
  ASSERT_TRUE(game().StepUntil([story] { return story->IsShow() && story->PendingLines() == 0; }, 30));
  game().StepFrames(60);  // the button comes after the last line
  Click(*story->ListControl->GetChild(0));
  EXPECT_FALSE(story->IsShow());
  EXPECT_EQ(view->ReportUI->LineCount(), static_cast<int>(Vesk().Record().notes.size()));
  EXPECT_EQ(TextAt("Header/Props/Money/Value"), std::to_string(Vesk().Master().GetProp(MasterPropType::Money)));
}

TEST_F(VeskControlTest, AYearThatFailsLeavesTheViewUsableAndUncovered) {
  // Something in the year turn throws (here a subscriber of its notes).
  const int broken = Vesk().OnNoteNotify.Add([](const std::string&) { throw std::runtime_error("broken year"); });
  Click(Find("Bottom/Next"));
  EXPECT_FALSE(Shown("Bottom/Cold")) << "no cover after a failed year";
  EXPECT_TRUE(Logged("broken year"));
  Vesk().OnNoteNotify.Remove(broken);
  // Read after the failed press, so the test leaves open whether the broken turn had already moved
  // the year, and checks only that the next press adds one.
  const int year = Vesk().Year();
  Click(Find("Bottom/Next"));
  EXPECT_EQ(Vesk().Year(), year + 1);
  EXPECT_TRUE(Shown("Bottom/Cold"));
}

TEST_F(VeskControlTest, FunctionButtonsShowWhileTheirLimitsHold) {
  // id n is child n - 1; an empty limit always holds; age is never below 0.
  SetFuncs({{1, {}}, {2, {"0#5#0"}}, {4, {"0#2#0"}}});
  view->Show();
  auto& list = *view->ListControl;
  EXPECT_TRUE(list.GetChild(0)->activeSelf());
  // The limits of functions 2 and 4 differ only in their middle field; for this life the one with
  // 5 fails and the one with 2 holds.
  EXPECT_FALSE(list.GetChild(1)->activeSelf());
  EXPECT_FALSE(list.GetChild(2)->activeSelf()) << "no row for function 3";
  EXPECT_TRUE(list.GetChild(3)->activeSelf());
  EXPECT_EQ(list.GetChild(0)->FindChild("Text")->GetComponent<engine::ui::Text>()->text(), "家族");

  // A panel that is not in the layout answers with "FuncNotOpen".
  view->FamilyControl = {};
  Click(*list.GetChild(0));
  auto& popup = *tess::StageManager::Instance()->PopupControl;
  ASSERT_TRUE(popup.IsShow());
  EXPECT_EQ(popup.TitleText->text(), "敬请期待");
  Click(*popup.ListControl->GetChild(0));
  EXPECT_FALSE(popup.IsShow());
}

TEST_F(VeskControlTest, EveryFunctionAndTheRewardFitOnTheScreen) {
  std::vector<std::pair<int, std::vector<std::string>>> all;
  for (int id = 1; id <= 15; ++id) all.push_back({id, {}});
  SetFuncs(all);
  SetRewards({{1, 50}});
  view->Show();
  game().StepFrames(2);
  // The bounds are those of a 720 by 1280 area centred on the origin. A rectangle at x 300 with
  // width 80 ends at 380, past 360, and fails.
  const auto inside = [](const engine::GameObject& o) {
    const auto r = o.transform().worldRect();
    return r.x >= -360 && r.x + r.width <= 360 && r.y >= -640 && r.y + r.height <= 640;
  };
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(inside(*view->ListControl->GetChild(i))) << "function " << i + 1;
  EXPECT_TRUE(inside(Find("Reward")));
  EXPECT_TRUE(inside(Find("Bottom/Next")));
  Look("vesk_full");
}

TEST_F(VeskControlTest, APostChangeRedrawsTheMarksAndTheFunctions) {
  const auto& posts = tess::ConfManager::Instance().CareerItem1s;
  ASSERT_FALSE(posts.empty());
  const auto& [post_id, post] = *posts.begin();
  const std::string post_name = tess::LanguageTool::Get(post->name);
  SetFuncs({{1, {"10#1#0"}}});  // shown only with a post
  view->Show();
  EXPECT_EQ(TextAt("Header/Mark").find(post_name), std::string::npos);
  EXPECT_FALSE(view->ListControl->GetChild(0)->activeSelf());

  // Show() is not called again after this, so the new mark and the button can only come from the
  // view reacting to the property change.
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Post), post_id);
  EXPECT_NE(TextAt("Header/Mark").find(post_name), std::string::npos) << TextAt("Header/Mark");
  EXPECT_TRUE(view->ListControl->GetChild(0)->activeSelf());
}

TEST_F(VeskControlTest, RewardsAreClaimedOnceEachUntilNoneIsLeft) {
  SetRewards({{1, 50}, {2, 80}});
  view->Show();
  ASSERT_TRUE(Shown("Reward"));
  auto& space = tess::data::DataManager::Instance().SpaceData();
  const int coin = space.Coin();
  auto& popup = *tess::StageManager::Instance()->PopupControl;
  // The order is part of the check: reward 1 is offered first, and claiming it must bring up
  // reward 2 on the next press. Together they pay 50 + 80 = 130.
  for (const int expected : {50, 80}) {
    SCOPED_TRACE(expected);
    Click(Find("Reward"));
    ASSERT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.ContentText->text(), std::to_string(expected));
    ASSERT_EQ(popup.ButtonCount(), 2);
    Click(*popup.ListControl->GetChild(1));  // the plain claim
    EXPECT_FALSE(popup.IsShow());
  }
  EXPECT_EQ(space.Coin(), coin + 130);
  EXPECT_TRUE(Vesk().Record().rewards.contains(1));
  EXPECT_TRUE(Vesk().Record().rewards.contains(2));
  EXPECT_FALSE(Shown("Reward"));
  // Called directly because the button is hidden by now; the handler itself must cope with an
  // empty offer.
  view->OnRewardClick();
  EXPECT_FALSE(popup.IsShow()) << "nothing left to claim";
}

struct AdvertCase {
  const char* mode;      // what the desktop advert ends in
  const char* toast;     // "" when none
  int gained;            // coins for a reward of 50
  bool popup_stays;
};

class VeskAdvertTest : public VeskControlTest, public ::testing::WithParamInterface<AdvertCase> {
 protected:
  void SetUp() override {
    // Stored before the base SetUp starts the game, so the advert mode is already in place when
    // the services come up.
    engine::Prefs::Instance().SetString(tess::CsjUnAdsHandler::kModeKey, GetParam().mode);
    VeskControlTest::SetUp();
  }
  // The toast hangs under the canvas and not under the view, so it is looked up from the game's
  // root.
  std::string Toast() {
    return game().Find("Canvas/ToastPanel/TextFloat/Text")->GetComponent<engine::ui::Text>()->text();
  }
};

// A watched advert pays 2 × 50 = 100 and marks the reward as claimed. In the other outcomes the
// coins stay as they were, the reward stays unclaimed and the popup remains open for another
// choice.
TEST_P(VeskAdvertTest, TheDoubleRewardPaysOnlyForAWatchedAdvert) {
  const auto& c = GetParam();
  SetRewards({{1, 50}});
  view->Show();
  game().StepFrames(30);  // the advert loads
  auto& space = tess::data::DataManager::Instance().SpaceData();
  const int coin = space.Coin();
  Click(Find("Reward"));
  auto& popup = *tess::StageManager::Instance()->PopupControl;
  ASSERT_TRUE(popup.IsShow());
  Click(*popup.ListControl->GetChild(0));  // double by advert
  game().StepFrames(120);                  // it plays and ends
  EXPECT_EQ(space.Coin(), coin + c.gained);
  EXPECT_EQ(Vesk().Record().rewards.contains(1), c.gained > 0);
  EXPECT_EQ(popup.IsShow(), c.popup_stays);
  // With no expected toast nothing is asserted about it; the text object may hold anything.
  if (*c.toast != '\0') {
    EXPECT_EQ(Toast(), tess::LanguageTool::Get(c.toast));
  }
}

// The mode doubles as the test's name suffix, so modes must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, VeskAdvertTest,
                         ::testing::Values(AdvertCase{"Reward", "", 100, false},
                                           AdvertCase{"Close", "AdvertError2", 0, true},
                                           AdvertCase{"Error", "AdvertError2", 0, true},
                                           AdvertCase{"NoFill", "AdvertError1", 0, true}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace flow_test
