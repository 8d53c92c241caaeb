// The master's force attacks. The war is rolled when the popup opens: staying out applies it to
// the forces alone; a master with a military post may fight in person, gaining the fight gain
// and, on the losing side only, risking death.

#include <vector>

#include "config/ConfManager.h"
#include "flow/ForceHandlerFixture.h"
#include "flow/HandlerText.h"
#include "foundation/ScopedRandom.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using tess::data::MasterPropType;

class ForceFight1HandlerTest : public ForceHandlerFixture {
 protected:
  void SetUp() override {
    ForceHandlerFixture::SetUp();
    offense = Mine();
    defense = Rival();
    ASSERT_NE(defense, nullptr);
    SetProp(MasterPropType::Study5, 800);  // a fight gain of 800 score and 300 merit
  }
  // won: the attack cannot fail; otherwise it cannot succeed.
  void RaiseWar(bool won) {
    offense->power = won ? 1000 : 0;
    defense->power = won ? 0 : 1000;
    Raise("ForceFight1", {{"offense", offense}, {"defense", defense}});
    ASSERT_TRUE(Shown());
  }
  std::shared_ptr<tess::data::ForceData> offense, defense;
};

TEST_F(ForceFight1HandlerTest, OnlyAMilitaryPostOffersToFightInPerson) {
  const std::vector<std::pair<int, int>> cases{{0, 1}, {49999, 1}, {50000, 2}, {59999, 2}, {40000, 1}, {40099, 1}};
  for (const auto& [post, buttons] : cases) {
    // No post lies above 59999: the property is clamped there.
    SetProp(MasterPropType::Post, post);
    ASSERT_EQ(Prop(MasterPropType::Post), post);
    RaiseWar(true);
    EXPECT_EQ(Popup().ButtonCount(), buttons) << post;
    EXPECT_EQ(ButtonText(0), tess::LanguageTool::Get("FormInfo_ForceFight1_Second")) << "staying out comes first";
    Press(0);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(ForceFight1HandlerTest, ShowsTheRateAndTheDeathChanceOfALostBattle) {
  // Half of the maximum of 1000 is 500: the chance falls from 10 at 0 to 0 at 500 and above.
  const std::vector<std::pair<int, int>> cases{{0, 10}, {250, 5}, {499, 0}, {500, 0}, {1000, 0}};
  for (const auto& [study, chance] : cases) {
    SetProp(MasterPropType::Study3, study);
    RaiseWar(true);
    EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_ForceFight1_Content", defense->Level(), defense->Name(), 100,
                                                chance))
        << study;
    Press(0);
  }
}

TEST_F(ForceFight1HandlerTest, StayingOutWagesTheWarWithoutTheMaster) {
  const int merit = Prop(MasterPropType::Merit);
  RaiseWar(false);
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(StoryShown());
  EXPECT_EQ(Notes().size(), 1u) << "the war's note";
  EXPECT_EQ(Prop(MasterPropType::Merit), merit);
}

TEST_F(ForceFight1HandlerTest, AWonAttackFoughtInPersonGivesTheFightGain) {
  SetProp(MasterPropType::Post, 50000);
  const int merit = Prop(MasterPropType::Merit);
  RaiseWar(true);
  Press(1);
  ASSERT_TRUE(StoryShown());
  EXPECT_TRUE(Shown()) << "the popup stays beneath";
  const auto form = tess::ConfManager::Instance().GetForm("Actvty53Oprt");
  EXPECT_EQ(StoryTitle(), tess::LanguageTool::Get(form->title));
  ASSERT_EQ(StoryButtons(), 1);
  EXPECT_EQ(StoryButtonText(0), tess::LanguageTool::Get(form->first));
  PressStory(0);
  EXPECT_FALSE(StoryShown());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Vesk().Master().Death());
  EXPECT_EQ(Prop(MasterPropType::Merit), merit + 300);
  Reload();
  EXPECT_EQ(Prop(MasterPropType::Merit), merit + 300) << "saved";
}

TEST_F(ForceFight1HandlerTest, AFailedAttackWithoutRiskStillGivesTheFightGain) {
  SetProp(MasterPropType::Post, 50000);
  SetProp(MasterPropType::Study3, 1000);  // no death chance
  const int merit = Prop(MasterPropType::Merit);
  RaiseWar(false);
  Press(1);
  ASSERT_TRUE(StoryShown());
  EXPECT_EQ(StoryButtonText(0), tess::LanguageTool::Get(tess::ConfManager::Instance().GetForm("Actvty53Oprt")->second));
  PressStory(0);
  EXPECT_FALSE(Vesk().Master().Death());
  EXPECT_EQ(Prop(MasterPropType::Merit), merit + 300);
}

TEST_F(ForceFight1HandlerTest, ALostBattleCanKillTheMasterOnTheWarRolledWhenThePopupOpened) {
  const tess::ScopedRandom random;
  SetProp(MasterPropType::Post, 50000);
  SetProp(MasterPropType::Study3, 0);  // a death chance of 10
  const int merit = Prop(MasterPropType::Merit);
  offense->power = defense->power = 1000;
  offense->stable = defense->stable = 0;  // a rate of 50
  auto& rolls = tess::RandomSource::Instance();
  rolls.Script({60});  // the war: a loss, branch -2
  Raise("ForceFight1", {{"offense", offense}, {"defense", defense}});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(rolls.Pending(), 0u);
  rolls.Script({9});  // death in battle
  Press(1);
  ASSERT_TRUE(StoryShown());
  EXPECT_EQ(rolls.Pending(), 0u);
  EXPECT_EQ(StoryButtonText(0), tess::LanguageTool::Get(tess::ConfManager::Instance().GetForm("Actvty53Oprt")->second));
  PressStory(0);
  EXPECT_EQ(Vesk().Master().death, static_cast<int>(tess::data::MasterDeathType::战死));
  EXPECT_EQ(Prop(MasterPropType::Merit), merit) << "no gain for the fallen";
}

}  // namespace
}  // namespace flow_test
