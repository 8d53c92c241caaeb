// The stage of one life in the real scene "main": entering a new or a saved life through the
// event queue, the queue's handlers failing with their errors sent as statistics, and the
// guarded year turn.

#include <any>
#include <string>
#include <vector>

#include "config/CareerLevel.h"
#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Time.h"
#include "flow/BasicHandler.h"
#include "flow/EventManager.h"
#include "flow/GameControl.h"
#include "flow/BasicTrigger.h"
#include "flow/StageManager.h"
#include "flow/StartupFixture.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "services/FakeHandlers.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

using testing_support::FakeJournal;

// The shipped channel with a statistics service that writes to the journal.
constexpr const char* kStatChnl =
    R"({"plat": 1, "chnl": 10002, "game": 10005, "stat": {"hdlr": "FakeStat", "name": "stat"}})";

// Every test here runs on an overlay whose channel file names FakeStat, so an error statistic ends
// up as a line of FakeJournal, which Errors() filters. The spies and the test bodies share two
// fields: a body marks the frame of entry in entered_at, and the spies append to seen what the
// queue hands them and how many frames later.
class StageTest : public StartupFixture {
 protected:
  // Notes each event it is given with the frame; throws when asked to.
  class SpyHandler : public tess::EventHandler<tess::data::VeskData> {
   public:
    // The base takes its event manager and life from the running StageManager, so a spy can be
    // made only once scene "main" has built the stage, which is why the tests call Spy() after
    // RunToMain(). The reference to the test is not owning; the spy writes through it whenever the
    // queue runs.
    SpyHandler(StageTest& test, bool fail)
        : EventHandler(tess::StageManager::Instance()->EventMgr(), tess::StageManager::Instance()->Vesk()),
          _test(test),
          _fail(fail) {}

   protected:
    bool OnHandle() override {
      // An event handled one frame after MarkEntry() reads "1 MasterStart"; with a filled argument
      // table it would read "1 MasterStart args". The count is relative, so the frames spent on
      // start-up do not matter.
      _test.seen.push_back(std::to_string(engine::Time::frameCount() - _test.entered_at) + " " + _event_info->name +
                           (_event_info->args.empty() ? "" : " args"));
      // The note is taken before the throw, so a failing event still shows up in seen. The message
      // is compared word for word with the second error statistic.
      if (_fail) throw std::out_of_range("MasterProps has no row 42");
      return false;
    }
    void OnFinish() override {}

   private:
    StageTest& _test;
    bool _fail;
  };

  void SetUp() override {
    // ResetGame() in the fixture does not cover the form manager, so it is reset here and again in
    // TearDown(); otherwise forms of one test would be known to the next.
    tess::FormManager::ResetInstance();
    FakeJournal::Clear();
    // Has to precede LoadScene("load"), which is why the tests load the scene themselves. The
    // overlay folder comes from game(), which the fixture's constructor has already started.
    UseAssets(Overlay({{"chnl.json", kStatChnl}}));
  }
  void TearDown() override {
    FakeJournal::Clear();
    tess::FormManager::ResetInstance();
  }

  tess::StageManager& Stage() { return *tess::StageManager::Instance(); }
  tess::data::VeskData& Vesk() { return tess::data::DataManager::Instance().VeskData(); }
  // Spies on these events in the running stage.
  void Spy(const std::vector<std::string>& names, bool fail = false) {
    // Each name gets a spy of its own; with fail set, each of them throws after noting its event.
    for (const auto& name : names) Stage().EventMgr().RegisterHandler(name, std::make_shared<SpyHandler>(*this, fail));
  }
  // The new life's opening story holds the queue: closed unread.
  void CloseStory() {
    // Both checks are needed: the panel may be missing, or present with no story open.
    if (Stage().FlowControl && Stage().FlowControl->IsShow()) Stage().FlowControl->Close();
  }
  void MarkEntry() { entered_at = engine::Time::frameCount(); }
  // The order is that of the arguments for GameView::Stage2 and StartNew(): save slot, story,
  // birth. NewLife()[0] is therefore the slot, as used for Exist(), StartOld() and
  // GameView::Stage1.
  std::vector<int> NewLife() const {
    const auto& conf = tess::ConfManager::Instance();
    return {conf.GetConstInt("DefaultSaveIndex"), conf.GetConstInt("DefaultStartStory"),
            conf.GetConstInt("DefaultStartBorn")};
  }
  // Keeps the order of the journal. One failure gives two lines, the stack first and the message
  // second, so tests count 2 for each failure and read the message from the last one.
  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    for (const auto& line : FakeJournal::Lines())
      if (line.starts_with("stat error")) lines.push_back(line);
    return lines;
  }

  std::vector<std::string> seen;
  // Frame count at the last MarkEntry(); the spies subtract it, so it must be set before the
  // frames under test are run.
  std::int64_t entered_at = 0;
};

TEST_F(StageTest, ANewLifeDiscardsPendingEventsAndItsFirstEventIsMasterStartOneFrameLater) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  // The spies are in place before the life is entered, so they also hear its very first event.
  Spy({"MasterStart", "SignUpgrade"});
  auto& queue = Stage().EventMgr();
  // Left from before: held in the queue by nothing but the pump not having run yet.
  Vesk().DoEventNotify("SignUpgrade", {});
  // Makes sure there is something to discard; without a pending event the check at the end would
  // prove nothing.
  ASSERT_EQ(queue.PendingCount(), 1u);
  MarkEntry();
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage2, NewLife()));
  EXPECT_TRUE(seen.empty()) << "entering only queues";
  game().StepFrames(3);
  // SignUpgrade has a spy too, so its absence shows that entering emptied the queue. Three frames
  // were run, which leaves room for a late or repeated event to be noted.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 MasterStart"}));
  EXPECT_TRUE(Visible("Canvas/StagePanel"));
  EXPECT_TRUE(Vesk().Exist(NewLife()[0]));
}

TEST_F(StageTest, TheStagesOwnTriggerRaisesNothing) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  tess::BasicTrigger trigger(Stage(), Stage().EventMgr(), Vesk());
  // Counted before the trigger is initialised, so events that start-up may have queued do not
  // disturb the comparison.
  const std::size_t pending = Stage().EventMgr().PendingCount();
  trigger.Init();
  trigger.Work();
  trigger.Reset();
  EXPECT_EQ(Stage().EventMgr().PendingCount(), pending);
}

TEST_F(StageTest, ASavedLifeWithADeadMasterRaisesMasterDeathOnEntry) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  ASSERT_TRUE(Stage().StartNew(NewLife()));
  Vesk().Master().DoDeath(tess::data::MasterDeathType::老死);
  // The save must follow the death, because StartOld() below resumes what is in the slot.
  Vesk().Save();
  game().StepFrames(10);  // the new life's events go out
  CloseStory();
  Spy({"MasterDeath", "MasterStart"});
  game().StepFrames(10);  // the old life's death, behind its story, goes out too
  // Drops what the first life raised, so that seen holds the events of the resumed life alone.
  seen.clear();
  MarkEntry();
  Stage().StartOld(NewLife()[0]);
  game().StepFrames(3);
  // MasterStart is spied on as well: a resumed life must announce the death without announcing a
  // new start.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 MasterDeath"}));
  EXPECT_TRUE(Vesk().Master().Death());
}

TEST_F(StageTest, EventArgumentsAreCopiedIntoTheRecord) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  ASSERT_TRUE(Stage().StartNew(NewLife()));
  game().StepFrames(10);
  Stage().EventMgr().SetHoldCheck([] { return true; });  // a signed panel stays shown
  tess::data::EventArgs args;
  args["id"] = 7;
  Stage().OnEventNotify("LowerDeath", args);
  Stage().OnEventNotify("SignUpgrade", {});
  // Changes the raiser's own table after the event was queued. The record must still say 7; an 8
  // would mean that it shares the table.
  args["id"] = 8;
  // Events come out in the order they were raised, so LowerDeath is expected before SignUpgrade.
  const auto kept = Stage().EventMgr().RemoveEvent();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name, "LowerDeath");
  EXPECT_EQ(std::any_cast<int>(kept->args.at("id")), 7) << "the raiser's table is not kept";
  const auto plain = Stage().EventMgr().RemoveEvent();
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->args.empty());
}

TEST_F(StageTest, AFailingHandlerSendsTwoErrorStatisticsAndTheQueueGoesOn) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  ASSERT_TRUE(Stage().StartNew(NewLife()));
  game().StepFrames(10);
  CloseStory();
  // The first event fails and the second does not, so the second spy shows whether the queue
  // survives the throw.
  Spy({"SignUpgrade"}, true);
  Spy({"PostUpgrade"});
  MarkEntry();
  Vesk().DoEventNotify("SignUpgrade", {});
  Vesk().DoEventNotify("PostUpgrade", {});
  game().StepFrames(3);
  // Both notes carry frame 1: the failure does not even cost the next event a frame.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 SignUpgrade", "1 PostUpgrade"}));
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  // The throwing spy is nested in StageTest, so the name of the test class turns up in the stack
  // text.
  EXPECT_NE(errors[0].find("StageTest"), std::string::npos) << "the stack of the throw first: " << errors[0];
  EXPECT_EQ(errors[1], "stat error 'MasterProps has no row 42'");
}

TEST_F(StageTest, AYearTurnThatFailsIsReportedAsTwoErrorStatistics) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  ASSERT_TRUE(Stage().StartNew(NewLife()));
  // A turn that works comes first, to show that the two errors below stem from the listener and
  // not from the turn itself.
  ASSERT_TRUE(Stage().NextYear());
  EXPECT_TRUE(Errors().empty());
  // The year's note reaches a listener that fails, as a lookup of a lost row would.
  const int failing = Vesk().OnNoteNotify.Add([](const std::string&) { throw std::out_of_range("no row 9"); });
  // The exception must not reach the caller; the guarded turn turns it into a result of false and
  // two statistics.
  EXPECT_FALSE(Stage().NextYear());
  // The listener has to go before the last turn, which would fail again with it.
  Vesk().OnNoteNotify.Remove(failing);
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors().back(), "stat error 'no row 9'");
  EXPECT_TRUE(Stage().NextYear()) << "the next turn goes on";
}

TEST_F(StageTest, LeavingTheSceneSavesTheLifeInPlay) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  ASSERT_TRUE(Stage().StartNew(NewLife()));
  // Taken before the turn, so the saved life must read one year more.
  const int year = Vesk().Year();
  ASSERT_TRUE(Stage().NextYear());
  game().LoadScene("load");  // scene main goes: the stage writes the life once more
  // Throws away the life held in memory, so that Load() below can find the year only in the
  // settings store.
  ResetGame();
  auto& conf = tess::ConfManager::Instance();
  // ResetGame() dropped the tables as well; they are read again before the life that refers to
  // them.
  conf.LoadStartup();
  conf.LoadStory(1);
  // The slot is written out as 0, so this relies on DefaultSaveIndex being 0.
  Vesk().Load(0);
  EXPECT_EQ(Vesk().Year(), year + 1);
}

// Opens the stage's popup as every handler does, then fails as a lookup after it would.
class OpenThenFailHandler : public tess::BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  bool OnHandle() override {
    // A false from the base is passed on without a throw, so the failure comes only after the base
    // has handled the event.
    if (!BasicHandler::OnHandle()) return false;
    throw std::out_of_range("EventOprts has no row 7");
  }
};

TEST_F(StageTest, AHandlerThatFailsWithItsPopupOpenClosesItAndTheQueueGoesOn) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage2, NewLife()));
  game().StepFrames(10);
  CloseStory();
  game().StepFrames(10);
  Stage().EventMgr().RegisterHandler("SignUpgrade", std::make_shared<OpenThenFailHandler>(Stage()));
  Vesk().DoEventNotify("SignUpgrade", {});
  // This second event waits behind the failing one and needs the popup that the failing one has
  // opened.
  Vesk().DoEventNotify("MemoryWake", {{"id", 1001}});
  game().StepFrames(10);
  EXPECT_EQ(Errors().size(), 2u);
  auto& popup = *Stage().PopupControl;
  ASSERT_TRUE(popup.IsShow()) << "the next event is shown";
  // The title tells whose popup is open: it has to be the one of MemoryWake, not a leftover of
  // SignUpgrade.
  EXPECT_EQ(popup.TitleText->text(), tess::LanguageTool::Get(tess::ConfManager::Instance().FormInfos.at("MemoryWake")->title));
  EXPECT_EQ(Stage().EventMgr().PendingCount(), 0u);
}

TEST_F(StageTest, AMissingPopupTemplateShowsNothingIsReportedAndTheQueueGoesOn) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  auto& conf = tess::ConfManager::Instance();
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage2, NewLife()));
  game().StepFrames(10);
  CloseStory();
  // The template is gone when the life is resumed, as after a story whose table lacks it.
  conf.FormInfos.erase("MemoryWake");
  // Stage1 takes a single int, the save slot, where Stage2 takes the list of three.
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage1, NewLife()[0]));
  game().StepFrames(10);
  // Clears whatever entering and resuming reported, so the two errors counted below belong to the
  // MemoryWake event.
  FakeJournal::Clear();
  const auto event = conf.EventItems.begin()->second;
  Vesk().DoEventNotify("MemoryWake", {{"id", 1001}});
  // An argument is held as std::any, which gives a value back only under its exact type, hence the
  // explicit ConfPtr around the row.
  Vesk().DoEventNotify("EventAppear", {{"conf", tess::ConfPtr<tess::EventItem>(event)}});
  game().StepFrames(10);
  EXPECT_EQ(Errors().size(), 2u);
  auto& popup = *Stage().PopupControl;
  ASSERT_TRUE(popup.IsShow());
  EXPECT_EQ(popup.TitleText->text(), tess::LanguageTool::Get(event->name)) << "no blank popup comes first";
}

TEST_F(StageTest, AStoryWithoutAStartFlowOrAPostLevelWithoutPostsIsReportedNotPassedOver) {
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  auto& conf = tess::ConfManager::Instance();
  // Keeps the row alive past the erase, so that it can be put back for the second half of the
  // test.
  const auto start_flow = conf.MasterFlows[1];
  conf.MasterFlows.erase(1);
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage2, NewLife()));
  game().StepFrames(10);
  EXPECT_FALSE(Stage().FlowControl->IsShow());
  // The missing story must not leave a form open that would block the player.
  EXPECT_FALSE(tess::FormManager::Instance().CheckOpen()) << "the life is playable";
  EXPECT_EQ(Errors().size(), 2u) << "a life without its opening story";
  conf.MasterFlows[1] = start_flow;

  // A civil post ready to rise to a level that has no posts.
  FakeJournal::Clear();
  std::shared_ptr<const tess::CareerLevel> level;
  for (const auto& [id, row] : conf.CareerLevels) {
    // Looks for a level that has a next one and whose next one exists, so that the later failure
    // is due to the missing posts and not to a missing level.
    if (row->up_next > 0 && conf.CareerLevels.contains(row->up_next)) {
      level = row;
      break;
    }
  }
  ASSERT_NE(level, nullptr);
  auto& master = Vesk().Master();
  // For a level of 3 the post becomes 40300. Divided by 100 that is 403, the same pattern as the
  // CareerItem2s key erased below, 400 plus the level.
  master.UpdProp(static_cast<int>(tess::data::MasterPropType::Post), 40000 + level->level * 100);
  // Sets the score to exactly the cost of the rise, the least that can pay for it.
  master.UpdProp(static_cast<int>(tess::data::MasterPropType::Cscore), level->up_cost);
  // With up_next at 4 this removes row 404. It is not put back, since the fixture's destructor
  // drops the whole ConfManager.
  conf.CareerItem2s.erase(400 + level->up_next);
  game().StepFrames(10);  // a rise the model raised itself goes out first
  FakeJournal::Clear();
  Vesk().DoEventNotify("PostUpgrade", {});
  game().StepFrames(10);
  EXPECT_FALSE(Stage().PopupControl->IsShow());
  EXPECT_EQ(Errors().size(), 2u) << "a post level without its posts";
}

}  // namespace
}  // namespace flow_test
