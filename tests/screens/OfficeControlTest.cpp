// The two offices: the post on show, the tasks with their rates, doing a task, resigning.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/CareerTask.h"
#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "foundation/RandomSource.h"
#include "foundation/ScopedRandom.h"
#include "life/DirctType.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/OfficeControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::data::MasterPropType;

// Exercises both office panels against a master who holds a civil post, has two tasks on hand and
// starts with known scores, ability and energy. A task goes from its row to a confirm popup, where
// button 0 pays the cost, rolls against the rate and then either rewards and removes the task or
// leaves it for another try. The rolls are scripted so that both sides of the rate can be hit
// exactly. Resigning uses the same popup and clears the state that the office shows. Tests that
// change properties or config rows do so before opening the office, because the rows are drawn on
// open.
constexpr int kCivilPost = 40110;
constexpr int kMilitaryPost = 50110;
constexpr int kTask = 401101;   // energy 18: civil score 80, money 30
constexpr int kTask2 = 401102;

int P(MasterPropType p) { return static_cast<int>(p); }

class OfficeControlTest : public ScreenFixture {
 protected:
  // Study4 at 90 feeds the task rate and Energy at 100 pays for several tries. The two scores
  // differ, 120 and 70, so a panel that read the wrong one would be noticed.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& master = vesk.Master();
    master.UpdProp(P(MasterPropType::Post), kCivilPost);
    master.UpdProp(P(MasterPropType::Study4), 90);
    master.UpdProp(P(MasterPropType::Cscore), 120);
    master.UpdProp(P(MasterPropType::Mscore), 70);
    master.UpdProp(P(MasterPropType::Energy), 100);
    master.tasks.insert(kTask);
    master.tasks.insert(kTask2);
    master.Change();
  }
  engine::GameObject& Office(int n) { return Stage("ShowPanel/Office" + std::to_string(n)); }
  // Takes a child position, not a task id. The child may be hidden, which lets a test check that a
  // finished task's row is gone from view.
  engine::GameObject& Row(int n, int i) {
    return *Office(n).FindChild("Box/Tasks/Viewport/Content")->GetComponent<tess::ListControl>()->GetChild(i);
  }
  std::string Info(int n, const std::string& what) { return TextAt(Office(n), "Box/Info/" + what); }
  static int Prop(MasterPropType p) { return Vesk().Master().GetProp(p); }
  static std::string T(const std::string& key) { return LanguageTool::Get(key); }
};

TEST_F(OfficeControlTest, TheRateTableOfATask) {
  struct Case {
    int fixed, rand_rate, rand_std, ability, rate;
  };
  // The rate is the fixed part plus ability * rand_rate / rand_std, capped at 100. 30 + 90 / 2
  // gives 75, and 30 + 200 / 2 = 130 is cut to 100. A negative sum stays negative, a rand_std of 0
  // drops the ability part and avoids a division by zero, and 100 / 3 is cut to 33.
  const Case cases[] = {
      {30, 1, 2, 90, 75}, {30, 1, 2, 200, 100}, {-20, 1, 2, 0, -20}, {40, 3, 0, 500, 40}, {0, 1, 3, 100, 33},
  };
  for (const auto& c : cases) {
    // Packs the fixed rate and the ability into one number to tell the cases apart in a failure:
    // 30 and 90 give 30090.
    SCOPED_TRACE(c.fixed * 1000 + c.ability);
    Vesk().Master().UpdProp(P(MasterPropType::Study4), c.ability);
    tess::CareerTask task;
    task.fixed_rate = c.fixed;
    task.rand_rate = c.rand_rate;
    task.rand_std = c.rand_std;
    task.rand_key = P(MasterPropType::Study4);
    EXPECT_EQ(tess::OfficeControl::CalcRate(task), c.rate);
  }
}

TEST_F(OfficeControlTest, OnlyTheOfficeOfTheHeldPostIsOffered) {
  EXPECT_TRUE(Stage("Vesk/Funcs/Func10").activeSelf());
  EXPECT_FALSE(Stage("Vesk/Funcs/Func11").activeSelf());
  Click(Stage("Vesk/Funcs/Func10"));
  ASSERT_TRUE(Office(1).activeSelf());
  // A log line with this text would mean that some part of an office layout did not bind.
  EXPECT_FALSE(Logged("layout Panel/")) << "the office layouts bind cleanly";
}

TEST_F(OfficeControlTest, TheCivilOfficeShowsThePostAndTheTasksOnHand) {
  Click(Stage("Vesk/Funcs/Func10"));
  ASSERT_TRUE(Office(1).activeSelf());
  EXPECT_EQ(TextAt(Office(1), "Box/Title"), T("Office1Title"));
  EXPECT_EQ(Info(1, "Level/Value"), T("CareerLevel_1_Name"));
  EXPECT_EQ(Info(1, "Post/Value"), T("CareerItem_40110_Name"));
  EXPECT_EQ(Info(1, "Score/Label"), T("CscoreDesc"));
  EXPECT_EQ(Info(1, "Score/Value"), "120");
  EXPECT_EQ(Info(1, "Wage/Value"), "20");
  EXPECT_EQ(TextAt(Office(1), "Box/Notice"), T("Office1Notice"));
  EXPECT_EQ(TextAt(Row(1, 0), "Name"), T("CareerTask_4011_Name"));
  EXPECT_EQ(TextAt(Row(1, 0), "Count"), T("SuccessRate") + ": 82%") << "37 + 90 / 2";
  EXPECT_NE(TextAt(Row(1, 0), "Point").find(T("GainDesc") + ": "), std::string::npos);
  EXPECT_FALSE(TextAt(Row(1, 0), "Cost").empty());
  EXPECT_TRUE(Row(1, 1).activeSelf());
  Look("office1");
}

TEST_F(OfficeControlTest, TheMilitaryOfficeKeepsTheCivilTitleAndShowsItsOwnScore) {
  // The menu hides the second office while a civil post is held, so the view's handler is called
  // directly to open it.
  View().OnOffice2Click();
  ASSERT_TRUE(Office(2).activeSelf());
  EXPECT_EQ(TextAt(Office(2), "Box/Title"), T("Office1Title"));
  EXPECT_EQ(Info(2, "Score/Label"), T("MscoreDesc"));
  EXPECT_EQ(Info(2, "Score/Value"), "70");
  EXPECT_EQ(TextAt(Office(2), "Box/Notice"), T("Office2Notice"));
  Look("office2");
}

TEST_F(OfficeControlTest, AFailedTaskStaysAndPaysAgainASucceededOneLeaves) {
  // Keeps the scripted rolls within this test's scope.
  tess::ScopedRandom random;
  auto& rolls = tess::RandomSource::Instance();
  View().OnOffice1Click();
  const int energy = Prop(MasterPropType::Energy);
  const int score = Prop(MasterPropType::Cscore);

  Click(Row(1, 0));
  ASSERT_TRUE(Popup().IsShow());
  Look("office_task");
  // A task succeeds when the roll is below the rate, so with a rate of 82 the roll 82 is the
  // lowest that fails and 81 the highest that succeeds.
  rolls.Script({82});  // the rate is 82: a roll of 82 fails
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(LastToast(), tess::data::LifeConf::Format(T("HandleTaskFail"), {T("CareerTask_4011_Name")}));
  // The cost is taken even though the task fails: energy goes from 100 to 82, and to 64 after the
  // second try.
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - 18);
  EXPECT_EQ(Prop(MasterPropType::Cscore), score);
  EXPECT_TRUE(Row(1, 0).activeSelf());

  Click(Row(1, 0));
  rolls.Script({81});
  ClickPopupButton(0);
  EXPECT_EQ(LastToast(), tess::data::LifeConf::Format(T("HandleTaskSucs"), {T("CareerTask_4011_Name")}));
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - 36) << "paid each time";
  EXPECT_EQ(Prop(MasterPropType::Cscore), score + 80);
  EXPECT_FALSE(Row(1, 0).activeSelf());
  // The finished row is hidden in place, so the second task is still child 1 and does not move up.
  EXPECT_TRUE(Row(1, 1).activeSelf());
  EXPECT_FALSE(Vesk().Master().tasks.contains(kTask)) << "a done task is not offered again";
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
  // Both scripted rolls were used, one per confirmed try, so neither result came from an
  // unscripted number.
  EXPECT_EQ(rolls.Pending(), 0u);
}

TEST_F(OfficeControlTest, ATaskThatCannotBePaidKeepsThePopupOpen) {
  // Energy 5 is below the task's cost of 18, so payment is refused before any reward or removal.
  // No roll is scripted because none is needed.
  Vesk().Master().UpdProp(P(MasterPropType::Energy), 5);
  View().OnOffice1Click();
  Click(Row(1, 0));
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Prop(MasterPropType::Energy), 5);
  EXPECT_TRUE(Vesk().Master().tasks.contains(kTask));
}

TEST_F(OfficeControlTest, ANegativeRateIsShownAsItIsAndNeverSucceeds) {
  tess::ScopedRandom random;
  auto& tasks = tess::ConfManager::Instance().CareerTask1s;
  // Works on a copy and swaps the table entry, so the row object that others may still share keeps
  // its values.
  auto hopeless = std::make_shared<tess::CareerTask>(*tasks.at(kTask));
  hopeless->fixed_rate = -20;
  // Without this the ability would still count: -20 + 90 / 2 gives 25, a rate that a roll of 0
  // would beat.
  hopeless->rand_std = 0;
  tasks[kTask] = hopeless;
  View().OnOffice1Click();
  EXPECT_EQ(TextAt(Row(1, 0), "Count"), T("SuccessRate") + ": -20%");
  Click(Row(1, 0));
  // Even a roll of 0 is not below -20, so the task fails. Clamping the rate to 0 for the
  // comparison would give the same result, which is why the shown text is checked separately.
  tess::RandomSource::Instance().Script({0});
  ClickPopupButton(0);
  EXPECT_EQ(LastToast(), tess::data::LifeConf::Format(T("HandleTaskFail"), {T("CareerTask_4011_Name")}));
  EXPECT_TRUE(Row(1, 0).activeSelf());
}

TEST_F(OfficeControlTest, ResigningClearsTheOfficeScoreAndTheTasksAndClosesTheOffice) {
  View().OnOffice1Click();
  Click(Stage("ShowPanel/Office1/Box/Buttons/Resign"));
  ASSERT_TRUE(Popup().IsShow());
  Look("office_resign");
  const std::string content = Popup().ContentText->text();
  EXPECT_NE(content.find(T("CareerItem_40110_Name")), std::string::npos) << content;
  EXPECT_NE(content.find(T("CareerLevel_1_Name")), std::string::npos) << content;
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_FALSE(Office(1).activeSelf());
  EXPECT_EQ(Prop(MasterPropType::Post), 0);
  EXPECT_EQ(Prop(MasterPropType::Cscore), 0);
  // The military score is untouched, since resigning the civil post clears just the civil one.
  EXPECT_EQ(Prop(MasterPropType::Mscore), 70);
  EXPECT_TRUE(Vesk().Master().tasks.empty());
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
  EXPECT_FALSE(Stage("Vesk/Funcs/Func10").activeSelf()) << "no post, no office";
}

TEST_F(OfficeControlTest, AnOfficeOpenedWithoutAPostShowsItEmpty) {
  // Resigns on the data directly, without popup or panel, to reach the state of post 0. The menu
  // offers no office then, so the view's handler opens it.
  Vesk().Master().DoResign(tess::data::DirctType::政);
  View().OnOffice1Click();
  ASSERT_TRUE(Office(1).activeSelf());
  EXPECT_TRUE(Logged("no post or career level for post 0"));
  EXPECT_EQ(Info(1, "Post/Value"), "");
  // Counts child objects, not active rows: no task row was created at all, which is stricter than
  // having them hidden.
  EXPECT_EQ(Office(1).FindChild("Box/Tasks/Viewport/Content")->childCount(), 0u) << "no tasks drawn";
}

TEST_F(OfficeControlTest, DecliningTheResignationChangesNothing) {
  View().OnOffice1Click();
  Click(Stage("ShowPanel/Office1/Box/Buttons/Resign"));
  // Button 1 declines where button 0 confirms.
  ClickPopupButton(1);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_TRUE(Office(1).activeSelf());
  EXPECT_EQ(Prop(MasterPropType::Post), kCivilPost);
}

}  // namespace
}  // namespace flow_test
