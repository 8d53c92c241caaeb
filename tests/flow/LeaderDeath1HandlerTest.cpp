// The ruler died and the master, a prince, may contend: the rate is the master's repute and
// impact against their maxima; a lost contest ends the life with death kind 9, a won one makes
// the master the ruler; declining changes nothing.

#include "config/ConfManager.h"
#include "flow/ForceHandlerFixture.h"
#include "flow/HandlerText.h"
#include "flow/LeaderDeath1Handler.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using tess::data::MasterPropType;

// The tests use the two ends of the rate, 0 and 100, to fix the outcome of the contest without
// scripting the random rolls.
class LeaderDeath1HandlerTest : public ForceHandlerFixture {
 protected:
  void RaiseDeath(int repute, int impact) {
    // All three properties are set before the event is raised, because the popup's text and rate
    // depend on them.
    SetProp(MasterPropType::Sign, 501);
    SetProp(MasterPropType::Repute, repute);
    SetProp(MasterPropType::Impact, impact);
    Raise("LeaderDeath1");
    ASSERT_TRUE(Shown());
  }
  // Maxima come from the configuration, so the expected rates follow it when it changes.
  static int Max(MasterPropType prop) {
    return tess::ConfManager::Instance().MasterProps.at(static_cast<int>(prop))->max_value;
  }
};

TEST_F(LeaderDeath1HandlerTest, ShowsTheRulersTitleAndTheRate) {
  const int repute = Max(MasterPropType::Repute) / 2;
  RaiseDeath(repute, 0);
  // The rate is a whole percentage, rounded down. If both maxima were 100, a repute of 50 with no
  // impact would give 50 * 100 / 200 = 25.
  const int rate = repute * 100 / (Max(MasterPropType::Repute) + Max(MasterPropType::Impact));
  EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_LeaderDeath1_Content",
                                              tess::LeaderDeath1Handler::RulerTitle(Vesk().Master()), repute, 0, rate));
  // Button 1 declines: no story follows and the sign stays 501.
  Press(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(StoryShown());
  EXPECT_EQ(Prop(MasterPropType::Sign), 501);
  EXPECT_FALSE(Vesk().Master().Death());
}

TEST_F(LeaderDeath1HandlerTest, WithoutReputeOrImpactContendingCostsTheLife) {
  RaiseDeath(0, 0);
  Press(0);
  ASSERT_TRUE(StoryShown());
  const auto form = tess::ConfManager::Instance().GetForm("Actvty51Oprt");
  EXPECT_EQ(StoryTitle(), tess::LanguageTool::Get(form->title));
  // The form's second text belongs to the lost contest, its first to the won one.
  EXPECT_EQ(StoryButtonText(0), tess::LanguageTool::Get(form->second));
  PressStory(0);
  EXPECT_FALSE(StoryShown());
  EXPECT_EQ(Vesk().Master().death, static_cast<int>(tess::data::MasterDeathType::争位));
}

TEST_F(LeaderDeath1HandlerTest, AtFullReputeAndImpactContendingWinsTheThrone) {
  // Both values at their maxima make the sum equal the divisor, so the rate is 100.
  RaiseDeath(Max(MasterPropType::Repute), Max(MasterPropType::Impact));
  Press(0);
  ASSERT_TRUE(StoryShown());
  EXPECT_EQ(StoryButtonText(0), tess::LanguageTool::Get(tess::ConfManager::Instance().GetForm("Actvty51Oprt")->first));
  PressStory(0);
  EXPECT_FALSE(Vesk().Master().Death());
  EXPECT_TRUE(Vesk().Master().IsLeader());
  // Reading the life back from the store replaces the one in memory, so the check after it passes
  // only if the new rank was written out.
  Reload();
  EXPECT_TRUE(Vesk().Master().IsLeader()) << "saved";
}

}  // namespace
}  // namespace flow_test
