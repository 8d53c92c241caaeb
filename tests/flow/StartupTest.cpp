// The whole start-up frame by frame: scene "load" with its loading text and the three
// completions, then scene "main" with the default story and the hub or the saved life.

#include <set>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "flow/GameConfig.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "flow/StartupFixture.h"
#include "foundation/TaskService.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "services/ChnlControl.h"
#include "services/SdkManager.h"
#include "services/ServHandler.h"
#include "ui/SoundControl.h"
#include "ui/StartManager.h"
#include "ui/UIManager.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::GameControl;
using tess::GameView;

// A "load" flow that waits for the test: its one service completes only when told to.
constexpr const char* kLateFlow = R"({"load": [{"kind": 1, "servs": ["late"]}], "work": []})";
constexpr const char* kLateChnl =
    R"({"plat": 1, "chnl": 10077, "game": 10005, "late": {"hdlr": "FakeLater", "name": "late"}})";

// Completes the one service of the late flow. The loader's count rises within this call, without a
// frame in between.
void FinishLateFlow() { tess::ChnlControl::Instance()->Get("late")->Back(); }

using StartupTest = StartupFixture;

TEST_F(StartupTest, LoadingTextStepsEveryFourTenthsAndStopsWithItsScene) {
  ASSERT_TRUE(game().LoadScene("load"));
  // The pointer is good only while scene "load" lives; the loop below reads it after a step only
  // if that scene is still active.
  auto* text = game().Find("Canvas/LoadingText")->GetComponent<engine::ui::Text>();
  ASSERT_NE(Loader(), nullptr);
  EXPECT_EQ(Loader()->LoadingText.Get(), text);
  ASSERT_TRUE(Loader()->HealthText);
  EXPECT_FALSE(Loader()->HealthText->text().empty());
  std::vector<std::string> seen;
  // Frames of 0.4 s: one animation step each, until the scene changes.
  for (int frame = 0; frame < 40 && game().ActiveScene() == "load"; ++frame) {
    game().Step(0.4);
    if (game().ActiveScene() == "load") seen.push_back(text->text());
  }
  const std::vector<std::string> cycle = {".Loading.", "..Loading..", "...Loading...", "....Loading....",
                                          ".....Loading....."};
  // Seven steps are enough to see the cycle of five wrap: step 5 must read ".Loading." again and
  // step 6 "..Loading..".
  ASSERT_GE(seen.size(), 7u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[i % 5]) << "step " << i;

  // Within one 0.4 s the text holds.
  game().StepFrames(3, 0.1);
  ASSERT_EQ(game().ActiveScene(), "main");
  auto* loader = Loader();
  ASSERT_NE(loader, nullptr) << "the loader outlives its scene";
  EXPECT_EQ(game().Find("Canvas/LoadingText"), nullptr);
  // Longer than the 0.4 s between two steps, so the repeating call comes due once more with its
  // text already gone.
  game().Step(0.5);
  EXPECT_FALSE(loader->IsInvoking("ShowLoading")) << "the animation ends with its text";
}

TEST_F(StartupTest, TextHoldsBetweenSteps) {
  ASSERT_TRUE(game().LoadScene("load"));
  auto* text = game().Find("Canvas/LoadingText")->GetComponent<engine::ui::Text>();
  game().Step(0.1);  // the loader starts: first step
  EXPECT_EQ(text->text(), ".Loading.");
  game().StepFrames(3, 0.1);
  EXPECT_EQ(text->text(), ".Loading.");
  // The first step came at 0.1 s and three frames of 0.1 s have passed since; this fourth one
  // completes the 0.4 s.
  game().Step(0.1);
  EXPECT_EQ(text->text(), "..Loading..");
}

TEST_F(StartupTest, StartupTablesLoadOnePerFrameThenAccountThenMain) {
  ASSERT_TRUE(game().LoadScene("load"));
  auto& conf = ConfManager::Instance();
  game().Step();  // Start: const_int at once
  EXPECT_EQ(conf.GetConstInt("DefaultStartStory"), 1);
  // Only const_int is read at once; the string constants have to wait for their turn among the
  // nine tables.
  EXPECT_TRUE(conf.ConstStrs.empty());
  // The framework's flow completed at once (offline), the tables one per frame after it.
  EXPECT_EQ(Loader()->load_count, 1);
  std::vector<bool> levels_loaded;
  for (int frame = 0; frame < 9; ++frame) {
    // Noted before the step, so entry 0 is the state before the first of the nine frames and entry
    // 7 the state after seven of them.
    levels_loaded.push_back(!conf.GuestLevels.empty());
    game().Step();
  }
  EXPECT_FALSE(conf.ConstStrs.empty());
  EXPECT_FALSE(conf.GuestLevels.empty());
  // The ninth entry, taken after eight steps, is left out; the first eight must all be false.
  EXPECT_EQ(std::vector<bool>(levels_loaded.begin(), levels_loaded.end() - 1), std::vector<bool>(8, false))
      << "guest_level is the last of the nine";
  // The count stands for completions: 1 is the framework's flow, 2 adds the configuration and 3
  // the account, after which "main" may load.
  EXPECT_EQ(Loader()->load_count, 2) << "configuration done, the account starts there";
  EXPECT_TRUE(conf.StoryItems.size() > 0);
  EXPECT_TRUE(conf.MasterProps.empty()) << "story tables wait for scene main";

  ASSERT_TRUE(RunToMain());
  EXPECT_EQ(Loader()->load_count, 3);
  EXPECT_FALSE(conf.MasterProps.empty()) << "the default story's tables";
}

// Whatever the order of the three completions, "main" loads once, after the third.
TEST_F(StartupTest, MainLoadsOnceAfterTheThirdCompletionInAnyOrder) {
  enum class FlowEnds { AfterConfiguration, Last };
  for (const FlowEnds when : {FlowEnds::AfterConfiguration, FlowEnds::Last}) {
    SCOPED_TRACE(when == FlowEnds::Last ? "flow last" : "flow between configuration and account");
    // Each round needs a start of its own, so the engine and the singletons are replaced in the
    // same order as in the fixture's destructor and constructor.
    game_.reset();
    ResetGame();
    game_.emplace();
    // Has to follow emplace(), since the overlay lives in a temporary folder of the new game.
    UseAssets(Overlay({{"flow.json", kLateFlow}, {"chnl.json", kLateChnl}}));
    ASSERT_TRUE(game().LoadScene("load"));
    // The flow is held back, so the first completion to arrive is the configuration in both
    // rounds.
    ASSERT_TRUE(game().StepUntil([&] { return Loader()->load_count >= 1; }, 5.0));
    EXPECT_FALSE(tess::SdkManager::Instance().LoadCompleted());
    if (when == FlowEnds::AfterConfiguration) {
      FinishLateFlow();
      EXPECT_EQ(Loader()->load_count, 2);
      EXPECT_FALSE(Loader()->MainRequested()) << "the account is still loading";
    } else {
      // Thirty frames give the account time to finish. The count then rests at 2 and the scene
      // stays, because the flow alone is outstanding.
      game().StepFrames(30);
      EXPECT_EQ(Loader()->load_count, 2);
      EXPECT_EQ(game().ActiveScene(), "load");
      FinishLateFlow();
    }
    // Collects the ids of all controllers seen over 60 frames. Building "main" a second time would
    // bring a controller with another id, and the set would hold two.
    std::set<std::uint64_t> controllers;
    for (int frame = 0; frame < 60; ++frame) {
      game().Step();
      // There is no controller until "main" has started, so the early frames add nothing.
      if (GameControl::Instance() != nullptr) controllers.insert(GameControl::Instance()->InstanceId());
    }
    EXPECT_EQ(game().ActiveScene(), "main");
    EXPECT_EQ(Loader()->load_count, 3);
    EXPECT_EQ(controllers.size(), 1u) << "scene main was built once";
    EXPECT_EQ(tess::GameConfig::ChnlID, 10077) << "the channel controller's id";
  }
}

TEST_F(StartupTest, WithoutASavedLifeTheHubOpensWithNoScore) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  EXPECT_TRUE(Visible("Canvas/StartPanel"));
  EXPECT_FALSE(Visible("Canvas/StagePanel"));
  ASSERT_NE(tess::StartManager::Instance(), nullptr);
  // With no finished life before it, the hub shows a score of zero.
  EXPECT_EQ(tess::StartManager::Instance()->LastScore(), 0);
  EXPECT_NE(tess::StageManager::Instance(), nullptr) << "created while its panel is hidden later";
  EXPECT_NE(tess::TaskService::Instance(), nullptr);
  EXPECT_NE(tess::UIManager::Instance(), nullptr);
  EXPECT_EQ(game().Find("Canvas/StartPanel/Space/Story")->GetComponent<engine::ui::Text>()->text(), "靖朝旧事")
      << "the default story's name";
  EXPECT_TRUE(tess::SdkManager::Instance().WorkExecuted());
  ASSERT_NE(tess::SoundControl::Instance(), nullptr);
  EXPECT_EQ(tess::SoundControl::Instance()->Type(), tess::PlayType::Order);
  EXPECT_EQ(tess::SoundControl::Instance()->MusicIndex(), 0);
  EXPECT_EQ(tess::GameConfig::ChnlID, 10002) << "the shipped channel";
  // Compared with an empty list rather than by size, so that a failure prints the logged lines
  // themselves.
  EXPECT_EQ(errors_, std::vector<std::string>{}) << "a clean start logs no error";
}

TEST_F(StartupTest, ASavedLifeResumesOnTheStage) {
  {
    // A life saved in the default slot by an earlier run.
    auto& conf = ConfManager::Instance();
    // No scene has run yet, so the tables are loaded by hand. The startup tables come first
    // because they hold DefaultStartStory, which the next line needs.
    conf.LoadStartup();
    conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
    auto& vesk = tess::data::DataManager::Instance().VeskData();
    ASSERT_TRUE(vesk.Create(conf.GetConstInt("DefaultSaveIndex"), 1, conf.GetConstInt("DefaultStartBorn")));
    // Writes the life to the settings store, which belongs to the engine and is not touched by
    // ResetGame() below.
    vesk.Save();
    ASSERT_TRUE(vesk.Exist(0));
  }
  // Read before the reset, which discards the life in memory; after the restart the name can come
  // only from the store.
  const std::string saved_name = tess::data::DataManager::Instance().VeskData().Master().Name();
  ResetGame();  // a new process: only the settings store remains
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  EXPECT_TRUE(Visible("Canvas/StagePanel"));
  EXPECT_FALSE(Visible("Canvas/StartPanel"));
  EXPECT_EQ(tess::data::DataManager::Instance().VeskData().Master().Name(), saved_name);
}

TEST_F(StartupTest, StartingInMainOnlySwitchesToLoadThenTheNormalOrderFollows) {
  ASSERT_TRUE(game().LoadScene("main"));
  // Loading the scene alone does not set the instance; the controller acts when frames are run.
  EXPECT_EQ(GameControl::Instance(), nullptr);
  game().StepFrames(2);
  EXPECT_EQ(game().ActiveScene(), "load");
  // If the first controller had gone on with its work before switching, the framework's work flow
  // would have run already.
  EXPECT_FALSE(tess::SdkManager::Instance().WorkExecuted()) << "the first controller did nothing";
  ASSERT_TRUE(RunToMain());
  EXPECT_TRUE(Visible("Canvas/StartPanel"));
  EXPECT_TRUE(tess::SdkManager::Instance().WorkExecuted());
}

TEST_F(StartupTest, AFrameworkThatFailsToInitLeavesTheShippedChannel) {
  // Well-formed JSON of the wrong shape: a list where the shipped file has an object, so the
  // framework reads it but cannot initialise.
  UseAssets(Overlay({{"chnl.json", "[1, 2]"}}));
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  EXPECT_FALSE(tess::SdkManager::Instance().IsInited());
  EXPECT_TRUE(Logged("SDK 还没初始化"));
  // The overlaid file holds no channel id, so this value must have been in place without the
  // framework.
  EXPECT_EQ(tess::GameConfig::ChnlID, 10002);
  EXPECT_TRUE(Visible("Canvas/StartPanel")) << "start-up goes on";
}

// A start-up table that is missing is logged and skipped; the player still reaches the hub.
TEST_F(StartupTest, AMissingStartupTableIsLoggedAndStartupGoesOn) {
  // No file is replaced here, one is only left out; the overlay turns Config into a real folder to
  // do so.
  UseAssets(Overlay({}, {"Config/prefac_info.json"}));
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  EXPECT_TRUE(Logged("Config/prefac_info"));
  EXPECT_TRUE(ConfManager::Instance().PrefacInfos.empty());
  EXPECT_TRUE(Visible("Canvas/StartPanel"));
}

TEST_F(StartupTest, ChangeViewSwitchesPanelsAndRefusesArgumentsOfTheWrongKind) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  auto& control = *GameControl::Instance();
  struct Case {
    GameView view;
    tess::ViewArgs args;
    bool accepted;
    const char* active;
  };
  // The rows run in order on one controller. Stage1 takes an int slot, Start an int score and
  // Stage2 three ints; the first four rows break this by type or by length, as with the two ints
  // of the fourth row.
  const Case cases[] = {
      {GameView::Stage1, std::vector<int>{0}, false, "Canvas/StagePanel"},
      {GameView::Start, std::vector<int>{}, false, "Canvas/StartPanel"},
      {GameView::Stage2, 3, false, "Canvas/StagePanel"},
      {GameView::Stage2, std::vector<int>{0, 1}, false, "Canvas/StagePanel"},
      {GameView::Stage2, std::vector<int>{0, 1, 3}, true, "Canvas/StagePanel"},
      {GameView::Start, 240, true, "Canvas/StartPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.view));
    EXPECT_EQ(control.ChangeView(c.view, c.args), c.accepted);
    // Checked for refused rows too: the panel is switched even when the arguments are not
    // accepted.
    EXPECT_TRUE(Visible(c.active));
    EXPECT_NE(Visible("Canvas/StartPanel"), Visible("Canvas/StagePanel")) << "exactly one panel";
  }
  EXPECT_EQ(tess::StartManager::Instance()->LastScore(), 240);
  // Slot 0 was filled by the fifth row, {0, 1, 3}, the one accepted Stage2 case.
  EXPECT_TRUE(tess::data::DataManager::Instance().VeskData().Exist(0)) << "the new life was created";
  // 7 is not one of the views, so the call is refused whatever its argument.
  EXPECT_FALSE(control.ChangeView(static_cast<GameView>(7), 0));
}

TEST_F(StartupTest, SoundOrderWrapsAfterTheLastTrack) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  auto& sound = *tess::SoundControl::Instance();
  // The count is a precondition: with two tracks the index goes from 0 to 1 and then wraps to 0.
  ASSERT_EQ(sound.MusicAssets.size(), 2u);
  sound.OrderMusic();
  EXPECT_EQ(sound.MusicIndex(), 1);
  sound.OrderMusic();
  EXPECT_EQ(sound.MusicIndex(), 0);
}

TEST_F(StartupTest, DebugUrlFollowsTheHostSetting) {
  EXPECT_EQ(tess::GameConfig::DebugUrl(), "");
  // The host ends in a slash and the expected address has a single one before the file name, so
  // the name is simply appended.
  engine::Prefs::Instance().SetString(tess::GameConfig::kDebugHostKey, "https://maker.example/");
  EXPECT_EQ(tess::GameConfig::DebugUrl(), "https://maker.example/debug.php");
}

}  // namespace
}  // namespace flow_test
