// The probes on the real stage: one per memory kind the master recalls, points bent by their rate
// buff, and enough points waking the next memory of the kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "config/MemoryItem.h"
#include "config/ProbeItem.h"
#include "foundation/RandomSource.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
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
constexpr int kMoney = static_cast<int>(MasterPropType::Money);
constexpr int kKindOne = 1001;  // a memory of kind 1, the kind of probe 1

class ProbeControlTest : public ScreenFixture {
 protected:
  // The energy and money cover the fee, so a press goes through unless a test empties them. Owning
  // one memory of kind 1 means that probe 1 alone has a row at the start.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& master = vesk.Master();
    master.UpdProp(kEnergy, 100);
    master.UpdProp(kMoney, 1000);
    master.memorys = {kKindOne};
    master.Change();
  }
  void Open() {
    Click(Stage("Vesk/Funcs/Func3"));
    ASSERT_TRUE(Stage("ShowPanel/Probe").activeSelf());
  }
  // Closing first and going back through the function button makes the panel draw its rows again
  // from the memories owned now.
  void Reopen() {
    Stage("ShowPanel/Probe").GetComponent<tess::FormControl>()->Close();
    Open();
  }
  tess::ListControl& List() {
    return *Stage("ShowPanel/Probe/Box/List/Viewport/Content").GetComponent<tess::ListControl>();
  }
  engine::GameObject& Row(int i) { return *List().GetChild(i); }
  // Counts active children only, because a child the list holds but keeps hidden is not a probe on
  // show.
  int Shown() {
    int n = 0;
    for (int i = 0; i < List().ChildCount(); ++i) n += Row(i).activeSelf() ? 1 : 0;
    return n;
  }
  static const tess::ProbeItem& Probe(int id) { return *ConfManager::Instance().ProbeItems.at(id); }
  static int Prop(int key) { return Vesk().Master().GetProp(key); }
  // The owned memory of kind 1 now carries a rate buff of the probe's points.
  static void BuffPoints(int rate) {
    auto& rows = ConfManager::Instance().MemoryItem1s;
    // The row is copied and the copy put in the table, so the original object keeps its buffs. The
    // table belongs to the ConfManager singleton: a second call copies the row left by the first
    // and overwrites the same key, so rates replace each other and do not add up.
    auto row = std::make_shared<tess::MemoryItem>(*rows.at(kKindOne));
    row->buff[Probe(1).gain_key + 10000] = rate;
    rows[kKindOne] = row;
  }
  static std::string PointLine(int points) {
    return PanelTool::Text("AddupDesc") + ": " + std::to_string(points) + "/" +
           std::to_string(ConfManager::Instance().GetConstInt("ProbePointLmt"));
  }
};

TEST_F(ProbeControlTest, AProbeShowsOnlyOnceAMemoryOfItsKindIsOwned) {
  Open();
  EXPECT_EQ(TextAt(Stage("ShowPanel/Probe/Box/Title")), PanelTool::Text("ProbeTitle"));
  ASSERT_EQ(Shown(), 1);
  EXPECT_EQ(TextAt(Row(0), "Name"), PanelTool::Text(Probe(1).name));
  EXPECT_EQ(TextAt(Row(0), "Count"), PanelTool::Text("CountDesc") + ": 0");
  EXPECT_EQ(TextAt(Row(0), "Point"), PointLine(0));
  EXPECT_EQ(TextAt(Row(0), "Cost"), tess::data::DescribeTool::GetCostDesc(Probe(1).cost));

  // A result above zero means that a memory of kind 3 was granted; without it the second row could
  // not be expected.
  ASSERT_GT(Vesk().Master().RandomMemory(3, false), 0);
  Reopen();
  ASSERT_EQ(Shown(), 2);
  EXPECT_EQ(TextAt(Row(1), "Name"), PanelTool::Text(Probe(3).name)) << "in table order";
  Look("probe");
}

TEST_F(ProbeControlTest, TheRateBuffBendsThePointsTowardsZero) {
  struct Case {
    int rate;
    int points;
  };
  const int roll = 13;
  // The buff's share is cut towards zero before it is added. With a roll of 13, a rate of 5000
  // adds 6.5 cut to 6, giving 19, and -5000 takes 6 away, giving 7. Cutting the sum instead would
  // turn 6.5 into 6.
  for (const Case c : {Case{0, 13}, Case{5000, 19}, Case{-5000, 7}}) {
    SCOPED_TRACE(c.rate);
    BuffPoints(c.rate);
    // Back to zero each round, so the expected value is one press's gain and not a running total.
    // The probe count is left alone and reaches 3 after the three cases.
    Vesk().Master().UpdProp(Probe(1).gain_key, 0);
    Open();
    tess::RandomSource::Instance().Script({roll});
    Click(Row(0));
    EXPECT_EQ(Prop(Probe(1).gain_key), c.points);
    EXPECT_EQ(LastToast(), tess::data::DescribeTool::GetGainDesc(Probe(1).gain_key, c.points));
    EXPECT_EQ(TextAt(Row(0), "Point"), PointLine(c.points));
    Stage("ShowPanel/Probe").GetComponent<tess::FormControl>()->Close();
  }
  EXPECT_EQ(Vesk().Master().GetProbe(1), 3);
}

TEST_F(ProbeControlTest, EnoughPointsWakeTheNextMemoryOfTheKindAndKeepTheRest) {
  const auto& probe = Probe(1);
  const int limit = ConfManager::Instance().GetConstInt("ProbePointLmt");
  // Five points short of the limit, so a gain of 13 passes it by 8. Waking a memory takes the
  // limit away and leaves those 8.
  Vesk().Master().UpdProp(probe.gain_key, limit - 5);
  Open();
  auto& rnd = tess::RandomSource::Instance();
  rnd.Script({13, 0});  // the points, then the pick among the kind's memories
  Click(Row(0));
  // Both scripted rolls are used, which shows that the pick of a memory took place and not just
  // the gain.
  EXPECT_EQ(rnd.Pending(), 0u);
  EXPECT_EQ(Vesk().Master().memorys.size(), 2u);
  EXPECT_EQ(Prop(probe.gain_key), 8);
  EXPECT_FALSE(Vesk().Master().Changed()) << "the probe is saved";
  EXPECT_EQ(TextAt(Row(0), "Point"), PointLine(8));
  EXPECT_EQ(TextAt(Row(0), "Count"), PanelTool::Text("CountDesc") + ": 1");
  game().StepFrames(5);
  EXPECT_TRUE(Popup().IsShow()) << "the woken memory is announced";
}

TEST_F(ProbeControlTest, AFeeThatCannotBePaidChangesNothing) {
  Open();
  // The energy goes after the panel is open, so the refusal has to come from the press itself.
  Vesk().Master().UpdProp(kEnergy, 0);
  Click(Row(0));
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Prop(Probe(1).gain_key), 0);
  EXPECT_EQ(Vesk().Master().GetProbe(1), 0);
  // The source was fresh when the test began, so zero rolls means the fee is checked before the
  // points are drawn.
  EXPECT_EQ(tess::RandomSource::Instance().Rolls(), 0u);
}

// A new life whose only memory is of a kind no probe reaches.
class ProbeOfferTest : public ScreenFixture {
 protected:
  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().memorys = {6001};
    vesk.Master().Change();
  }
};

TEST_F(ProbeOfferTest, TheProbesAreOfferedWithTheFirstMemoryAProbeReaches) {
  // Guards the premise: if a probe of kind 6 existed, memory 6001 would already offer the probes.
  ASSERT_FALSE(ConfManager::Instance().ProbeItems.contains(6));
  EXPECT_FALSE(Stage("Vesk/Funcs/Func3").activeSelf());
  EXPECT_TRUE(Stage("Vesk/Funcs/Func5").activeSelf()) << "the memories are offered from the start";
  ASSERT_GT(Vesk().Master().RandomMemory(2, false), 0);
  // No frame is stepped after the grant, so the button has to be switched on while RandomMemory
  // runs.
  EXPECT_TRUE(Stage("Vesk/Funcs/Func3").activeSelf());
}

}  // namespace
}  // namespace flow_test
