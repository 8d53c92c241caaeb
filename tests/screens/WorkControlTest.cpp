// The works of the year on the real stage: this year's offers only, done as often as they can be
// paid, each paying out or bringing a work event.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/WorkItem.h"
#include "foundation/RandomSource.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "screens/PanelTool.h"
#include "screens/ScreenFixture.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::PanelTool;
using tess::data::MasterPropType;

constexpr int kEnergy = static_cast<int>(MasterPropType::Energy);
// Both works come with events; the second also has a limit to describe.
constexpr int kEventWork = 10101;
constexpr int kLimitWork = 20201;

// Opens the work panel of a prepared life, presses its rows and compares the outcome with the
// configured work. Random rolls are scripted, so pay and events can be foretold.
class WorkControlTest : public ScreenFixture {
 protected:
  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().UpdProp(kEnergy, 100);
    // The work with the larger id goes first, so rows sorted by id would fail the order test. The
    // tests rely on this: Row(0) is kLimitWork and Row(1) is kEventWork.
    vesk.Master().workhs = {kLimitWork, kEventWork};
    vesk.Master().Change();
  }
  void Open() {
    Click(Stage("Vesk/Funcs/Func4"));
    ASSERT_TRUE(Stage("ShowPanel/Work").activeSelf());
  }
  tess::ListControl& List() {
    return *Stage("ShowPanel/Work/Box/List/Viewport/Content").GetComponent<tess::ListControl>();
  }
  engine::GameObject& Row(int i) { return *List().GetChild(i); }
  // Counts active rows only, because rows left from an earlier opening stay in the list as hidden
  // children and ChildCount still includes them.
  int Shown() {
    int n = 0;
    for (int i = 0; i < List().ChildCount(); ++i) n += Row(i).activeSelf() ? 1 : 0;
    return n;
  }
  static const tess::WorkItem& Work(int id) { return *ConfManager::Instance().WorkItems.at(id); }
  static int Prop(int key) { return Vesk().Master().GetProp(key); }
};

TEST_F(WorkControlTest, ThisYearsWorksAreListedInTheirOrderWithLimitAndFee) {
  Open();
  EXPECT_EQ(TextAt(Stage("ShowPanel/Work/Box/Title")), PanelTool::Text("WorkTitle"));
  ASSERT_EQ(Shown(), 2);
  const auto& work = Work(kLimitWork);
  EXPECT_EQ(TextAt(Row(0), "Name"), PanelTool::Text(work.name));
  EXPECT_EQ(TextAt(Row(0), "Count"), PanelTool::Text("CountDesc") + ": 0");
  EXPECT_EQ(TextAt(Row(0), "Point"),
            PanelTool::Text("LimitDesc") + ": " + tess::data::DescribeTool::GetLmtDesc(work.appear_lmt));
  EXPECT_EQ(TextAt(Row(0), "Cost"), tess::data::DescribeTool::GetCostDesc(work.cost));
  EXPECT_EQ(TextAt(Row(1), "Name"), PanelTool::Text(Work(kEventWork).name));
  Look("work");
}

TEST_F(WorkControlTest, AWorkDoneTwiceCountsTwiceAndStaysOnOffer) {
  Open();
  const auto& work = Work(kLimitWork);
  const int money = Prop(work.gain_key);
  const int energy = Prop(kEnergy);
  auto& rnd = tess::RandomSource::Instance();
  // Each press takes two rolls: the first decides between event and pay, the second sets the
  // amount. A first roll equal to thing_rate is already too high for an event, so both presses
  // pay, the lowest gain v and then v + 1, which is the 2 * v + 1 expected below.
  rnd.Script({work.thing_rate, work.gain_value[0], work.thing_rate, work.gain_value[0] + 1});
  Click(Row(0));
  EXPECT_EQ(LastToast(), tess::data::DescribeTool::GetGainDesc(work.gain_key, work.gain_value[0]));
  Click(Row(0));
  // Nothing pending means that both presses took exactly their two rolls; a leftover would shift
  // the meaning of later ones.
  EXPECT_EQ(rnd.Pending(), 0u);
  EXPECT_EQ(Prop(work.gain_key), money + 2 * work.gain_value[0] + 1);
  EXPECT_EQ(Prop(kEnergy), energy - 2 * work.cost.at(kEnergy));
  EXPECT_EQ(PanelTool::CountOf(Vesk().Master().works, kLimitWork), 2);
  EXPECT_FALSE(Vesk().Master().Changed()) << "the work is saved";
  EXPECT_TRUE(Row(0).activeSelf());
  EXPECT_EQ(TextAt(Row(0), "Count"), PanelTool::Text("CountDesc") + ": 2");
  EXPECT_TRUE(Vesk().Master().workhs.contains(kLimitWork));
}

TEST_F(WorkControlTest, ALowRollBringsTheWorkEventInsteadOfThePay) {
  Open();
  const auto& work = Work(kEventWork);
  const int money = Prop(work.gain_key);
  // One below thing_rate is the highest roll that still brings an event, the other side of the
  // boundary used in the test above. The second roll now picks the event instead of an amount, and
  // 0 picks the first one, hence events.begin() below.
  tess::RandomSource::Instance().Script({work.thing_rate - 1, 0});
  Click(Row(1));
  EXPECT_EQ(Prop(work.gain_key), money);
  EXPECT_EQ(PanelTool::CountOf(Vesk().Master().works, kEventWork), 1);
  const auto& events = ConfManager::Instance().EventWork2s.at(kEventWork);
  EXPECT_EQ(Vesk().Record().GetEvent(events.begin()->first), 1);
  // The event is recorded during the press, but its popup is given a few frames to come up.
  game().StepFrames(5);
  EXPECT_TRUE(Popup().IsShow());
}

TEST_F(WorkControlTest, AWorkWhoseEventsAreUsedUpPaysOutEvenOnALowRoll) {
  Open();
  const auto& work = Work(kLimitWork);
  // Records each event of this work as often as its limit allows, so that none is left to draw.
  // The assertion guards the setup: with a limit of 0 the inner loop would record nothing.
  for (const auto& [id, event] : ConfManager::Instance().EventWork2s.at(kLimitWork)) {
    ASSERT_GT(event->count_lmt, 0) << "event " << id;
    for (int i = 0; i < event->count_lmt; ++i) Vesk().Record().AddEvent(id);
  }
  const int money = Prop(work.gain_key);
  // A first roll of 0 would bring an event if one were left. Here the second roll must be read as
  // the pay, so the lowest gain arrives.
  tess::RandomSource::Instance().Script({0, work.gain_value[0]});
  Click(Row(0));
  EXPECT_EQ(Prop(work.gain_key), money + work.gain_value[0]);
}

TEST_F(WorkControlTest, AYearWithoutWorksShowsAnEmptyListAndARefusedFeeChangesNothing) {
  Open();
  Vesk().Master().UpdProp(kEnergy, 0);
  const int money = Prop(static_cast<int>(MasterPropType::Money));
  Click(Row(0));
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Prop(static_cast<int>(MasterPropType::Money)), money);
  EXPECT_EQ(PanelTool::CountOf(Vesk().Master().works, kLimitWork), 0);
  // The fee is checked before any roll is made, so a refused press leaves the random sequence
  // where it was.
  EXPECT_EQ(tess::RandomSource::Instance().Rolls(), 0u);

  // The panel is closed before the offers are cleared, so the second Open has to fill the list
  // anew and hide the two rows of the first.
  Stage("ShowPanel/Work").GetComponent<tess::FormControl>()->Close();
  Vesk().Master().workhs.clear();
  Open();
  EXPECT_EQ(Shown(), 0) << "last open's rows are hidden";
}

}  // namespace
}  // namespace flow_test
