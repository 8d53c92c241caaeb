// The master's force is attacked: the popup shows the defenders' chance; fighting in person
// gives the fight gain whether the defence holds or falls (without a death chance). A sure win
// of the attacker destroys the master's force, whose fall comes next.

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

class ForceFight2HandlerTest : public ForceHandlerFixture {
 protected:
  void SetUp() override {
    ForceHandlerFixture::SetUp();
    defense = Mine();
    offense = Rival();
    ASSERT_NE(offense, nullptr);
    SetProp(MasterPropType::Study5, 800);
    SetProp(MasterPropType::Study3, 1000);  // no death chance
    SetProp(MasterPropType::Post, 59999);
  }
  void RaiseWar(bool attack_wins) {
    offense->power = attack_wins ? 1000 : 0;
    defense->power = attack_wins ? 0 : 1000;
    Raise("ForceFight2", {{"offense", offense}, {"defense", defense}});
    ASSERT_TRUE(Shown());
  }
  std::shared_ptr<tess::data::ForceData> offense, defense;
};

TEST_F(ForceFight2HandlerTest, ShowsTheDefendersChance) {
  RaiseWar(false);  // the attacker's rate is 0
  EXPECT_EQ(Content(),
            tess::HandlerText::Get("FormInfo_ForceFight2_Content", defense->Level(), defense->Name(), 100, 0));
  EXPECT_EQ(Popup().ButtonCount(), 2);
  Press(0);
  RaiseWar(true);
  EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_ForceFight2_Content", defense->Level(), defense->Name(), 0, 0));
  Press(0);
  EXPECT_EQ(Title(), tess::LanguageTool::Get("FormInfo_ForceDeath_Title")) << "the war was applied";
}

TEST_F(ForceFight2HandlerTest, FightingInPersonGivesTheGainOnEitherOutcome) {
  const auto form = tess::ConfManager::Instance().GetForm("Actvty53Oprt");
  for (const bool attack_wins : {false, true}) {
    const int merit = Prop(MasterPropType::Merit);
    RaiseWar(attack_wins);
    Press(1);
    ASSERT_TRUE(StoryShown());
    EXPECT_EQ(StoryButtonText(0), tess::LanguageTool::Get(attack_wins ? form->first : form->second));
    PressStory(0);
    EXPECT_FALSE(StoryShown());
    EXPECT_EQ(Shown(), attack_wins) << "only the fall follows";
    EXPECT_FALSE(Vesk().Master().Death());
    // The fall moves the family into the victor's force with a new rank; the gain comes after.
    EXPECT_EQ(Prop(MasterPropType::Merit), attack_wins ? 300 : merit + 300) << attack_wins;
  }
  EXPECT_EQ(Title(), tess::LanguageTool::Get("FormInfo_ForceDeath_Title"));
}

TEST_F(ForceFight2HandlerTest, OnlyAFallenDefenceRisksTheMastersLife) {
  const tess::ScopedRandom random;
  SetProp(MasterPropType::Study3, 0);  // a death chance of 10
  offense->power = defense->power = 1000;
  offense->stable = defense->stable = 0;  // a rate of 50
  auto& rolls = tess::RandomSource::Instance();
  // The defence holds (branch -2): no death roll.
  rolls.Script({60});
  Raise("ForceFight2", {{"offense", offense}, {"defense", defense}});
  Press(1);
  EXPECT_EQ(rolls.Pending(), 0u);
  PressStory(0);
  EXPECT_FALSE(Vesk().Master().Death());
  // The attacker wins (branch 2) and the death roll comes.
  rolls.Script({10, 9});
  Raise("ForceFight2", {{"offense", offense}, {"defense", defense}});
  Press(1);
  EXPECT_EQ(rolls.Pending(), 0u);
  PressStory(0);
  EXPECT_EQ(Vesk().Master().death, static_cast<int>(tess::data::MasterDeathType::战死));
}

}  // namespace
}  // namespace flow_test
