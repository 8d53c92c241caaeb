// The studies on the real stage: a row per study, the fee, and the roll between an ability gain
// and a study event.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/StudyItem.h"
#include "foundation/RandomSource.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "screens/PanelTool.h"
#include "screens/ScreenFixture.h"
#include "screens/StudyControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::PanelTool;
using tess::data::MasterPropType;

constexpr int kEnergy = static_cast<int>(MasterPropType::Energy);
constexpr int kMoney = static_cast<int>(MasterPropType::Money);

class StudyControlTest : public ScreenFixture {
 protected:
  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().UpdProp(kEnergy, 100);
    vesk.Master().UpdProp(kMoney, 1000);
  }
  // The panel is opened here, so each test starts with rows already drawn, and a property changed
  // in its body changes under an open panel.
  void SetUp() override {
    ScreenFixture::SetUp();
    Click(Stage("Vesk/Funcs/Func2"));
    ASSERT_TRUE(Stage("ShowPanel/Study").activeSelf());
  }
  tess::ListControl& List() {
    return *Stage("ShowPanel/Study/Box/List/Viewport/Content").GetComponent<tess::ListControl>();
  }
  engine::GameObject& Row(int i) { return *List().GetChild(i); }
  // The first entry in table order, which is the study Row(0) shows; the tests press that row and
  // compare with this entry.
  static const tess::StudyItem& First() { return *ConfManager::Instance().StudyItems.begin()->second; }
  static int Prop(int key) { return Vesk().Master().GetProp(key); }
  static int Count(int id) { return PanelTool::CountOf(Vesk().Master().studys, id); }
};

TEST_F(StudyControlTest, EveryStudyIsARowWithItsCountAbilityAndFee) {
  EXPECT_EQ(TextAt(Stage("ShowPanel/Study/Box/Title")), PanelTool::Text("StudyTitle"));
  const auto& studies = ConfManager::Instance().StudyItems;
  int i = 0;
  // Rows and table are walked in step, so this checks the order as well as the texts.
  for (const auto& [id, conf] : studies) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(Row(i).activeSelf());
    EXPECT_EQ(TextAt(Row(i), "Name"), PanelTool::Text(conf->name));
    EXPECT_EQ(TextAt(Row(i), "Count"), PanelTool::Text("CountDesc") + ": 0") << "a new life has studied nothing";
    EXPECT_EQ(TextAt(Row(i), "Point"), PanelTool::Text("AbilityDesc") + ": " + std::to_string(Prop(conf->gain_key)));
    EXPECT_EQ(TextAt(Row(i), "Cost"), tess::data::DescribeTool::GetCostDesc(conf->outside_cost));
    ++i;
  }
  // Together with the loop this rules out a row beyond the last study.
  EXPECT_EQ(List().ChildCount(), static_cast<int>(studies.size()));
  Look("study");
}

TEST_F(StudyControlTest, AStudyPaysItsFeeAndRaisesTheAbilityWhenNoEventComes) {
  const auto& study = First();
  const int ability = Prop(study.gain_key);
  const int energy = Prop(kEnergy);
  auto& rnd = tess::RandomSource::Instance();
  // A roll equal to the rate is the lowest that brings no event: were the rate 30, a 30 would gain
  // and a 29 would bring the event. The second number is the gain itself, not an offset from the
  // lower bound; one above that bound shows that the roll is used and not just the minimum.
  rnd.Script({study.thing_rate, study.gain_value[0] + 1});  // no event, then the gain
  Click(Row(0));
  EXPECT_EQ(rnd.Pending(), 0u);
  EXPECT_EQ(Prop(study.gain_key), ability + study.gain_value[0] + 1);
  // The at() call also requires the fee to include energy, since it throws when the key is absent.
  EXPECT_EQ(Prop(kEnergy), energy - study.outside_cost.at(kEnergy));
  EXPECT_EQ(LastToast(), tess::data::DescribeTool::GetGainDesc(study.gain_key, study.gain_value[0] + 1));
  EXPECT_EQ(Count(study.id), 1);
  EXPECT_FALSE(Vesk().Master().Changed()) << "the study is saved";
  EXPECT_EQ(TextAt(Row(0), "Count"), PanelTool::Text("CountDesc") + ": 1") << "the row is drawn again";
  EXPECT_EQ(TextAt(Row(0), "Point"), PanelTool::Text("AbilityDesc") + ": " + std::to_string(Prop(study.gain_key)));
  EXPECT_FALSE(Popup().IsShow());
}

TEST_F(StudyControlTest, ALowRollBringsTheStudyEventInsteadOfTheGain) {
  const auto& study = First();
  const int ability = Prop(study.gain_key);
  auto& rnd = tess::RandomSource::Instance();
  // One below the rate is the highest roll that still brings an event. The pick of 0 then takes
  // the first event in the table, the one whose count is checked below.
  rnd.Script({study.thing_rate - 1, 0});  // the event, then the pick among the study's events
  Click(Row(0));
  EXPECT_EQ(Prop(study.gain_key), ability);
  EXPECT_EQ(Count(study.id), 1) << "an event still counts as a study";
  const auto& events = ConfManager::Instance().EventStudy2s.at(study.id);
  EXPECT_EQ(Vesk().Record().GetEvent(events.begin()->first), 1);
  game().StepFrames(5);
  EXPECT_TRUE(Popup().IsShow()) << "the event's popup follows";
}

TEST_F(StudyControlTest, ALowRollWithEveryEventUsedUpStillGains) {
  const auto& study = First();
  // Records each event of this study as often as its limit allows, so none is left to pick.
  for (const auto& [id, event] : ConfManager::Instance().EventStudy2s.at(study.id)) {
    for (int n = 0; n < event->count_lmt; ++n) Vesk().Record().AddEvent(id);
  }
  const int ability = Prop(study.gain_key);
  // A roll of 0 would bring an event if one were left. With none, the next number must serve as
  // the gain, so no roll may be spent on picking from an empty list.
  tess::RandomSource::Instance().Script({0, study.gain_value[0]});
  Click(Row(0));
  EXPECT_EQ(Prop(study.gain_key), ability + study.gain_value[0]);
}

TEST_F(StudyControlTest, AFeeThatCannotBePaidChangesNothing) {
  Vesk().Master().UpdProp(kEnergy, 0);
  const auto& study = First();
  // Money is still plentiful while energy is gone, so a fee taken in part before the refusal would
  // show as a change here.
  const int money = Prop(kMoney);
  const int ability = Prop(study.gain_key);
  Click(Row(0));
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(tess::RandomSource::Instance().Rolls(), 0u) << "no roll for a refused study";
  EXPECT_EQ(Prop(kMoney), money);
  EXPECT_EQ(Prop(study.gain_key), ability);
  EXPECT_EQ(Count(study.id), 0);
  EXPECT_EQ(TextAt(Row(0), "Count"), PanelTool::Text("CountDesc") + ": 0");
}

}  // namespace
}  // namespace flow_test
