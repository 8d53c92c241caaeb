/*
 * Exercises one master straight after a life is created: reading and changing properties, the
 * events and notifications those changes raise, and the limits, counts and buffs worked out from
 * the master's state. SetUp creates the life, keeps a raw pointer to its master and drains the
 * events of creation, so a later TakeEvents returns just what the test caused. Tests write to
 * props directly to set a starting state without triggering anything, then call UpdProp, ChgProp
 * or DoGain, whose side effects are what is checked. UpdProp sets a value, while ChgProp adds to
 * it.
 */
#include <gtest/gtest.h>

#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

class MasterDataTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    // A fatal failure here ends SetUp and keeps the test body from running, so no test uses a null
    // m.
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    m = &Vesk().Master();
    TakeEvents();
  }
  MasterData* m = nullptr;
};

TEST_F(MasterDataTest, CreatedForTheStoryAndTheGuestLevel) {
  EXPECT_EQ(m->sex, 1);
  EXPECT_EQ(m->birth, 100);
  EXPECT_EQ(m->Age(), 16);
  EXPECT_FALSE(m->Death());
  EXPECT_EQ(m->fname, Vesk().Family().fname);
  EXPECT_EQ(m->lname, "Ming");
  EXPECT_EQ(m->GetProp(MasterPropType::AgeLmt), 30);
  EXPECT_EQ(m->GetProp(MasterPropType::Energy), 100);
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 1);
  EXPECT_EQ(m->signs, std::vector<int>{1});
  // Either parent may have the higher looks, so the range is built with min and max of the two.
  const int f = Vesk().Family().GetCostar(RelatType::父)->face;
  const int mo = Vesk().Family().GetCostar(RelatType::母)->face;
  const int face = m->GetProp(MasterPropType::Face);
  EXPECT_GE(face, std::min(f, mo));
  EXPECT_LE(face, std::max(f, mo));
  EXPECT_EQ(m->studys.size(), 2u);
  EXPECT_EQ(m->probes.size(), 1u);
  EXPECT_EQ(m->works.size(), 2u);
  EXPECT_TRUE(m->regions.contains(1) && m->regions.contains(2));
  EXPECT_FALSE(m->IsLeader());
}

TEST_F(MasterDataTest, PropertyReadsByEnumAndByInt) {
  m->props[12] = 77;  // the fixture stores an entry beside the derived Level
  EXPECT_EQ(m->GetProp(12), 77);
  EXPECT_EQ(m->GetProp(MasterPropType::Level), Vesk().Family().level);
  // Key 301 is 300 plus estate 1 and reads that estate's level; estate 2 is not owned, so 302
  // reads 0.
  m->estates[1] = 2;
  EXPECT_EQ(m->GetProp(301), 2);
  EXPECT_EQ(m->GetProp(302), 0);
  // Keys above 400 count memories by id / 1000: 3001 and 3999 fall in kind 3, 1001 in kind 1.
  m->memorys.insert(3001);
  m->memorys.insert(3999);
  m->memorys.insert(1001);
  EXPECT_EQ(m->GetProp(403), 2);
  EXPECT_EQ(m->GetProp(401), 1);
  EXPECT_EQ(m->GetProp(MasterPropType::ProbeMemoryCnt), 2);  // probe 3 unlocks kind 3
  // A post packs its direction and level: 40312 / 10000 is 4, and 40312 / 100 % 100 is 3.
  m->props[10] = 40312;
  EXPECT_EQ(m->GetProp(MasterPropType::Dirct), 4);
  EXPECT_EQ(m->GetProp(MasterPropType::Clevel), 3);
  m->props[10] = 312;
  EXPECT_EQ(m->GetProp(MasterPropType::Dirct), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::ActvtyCnt), 1);
  EXPECT_EQ(m->GetProp(999), 0);
}

TEST_F(MasterDataTest, MoneyChangesFeedTheRunningTotalWithTheNewBalance) {
  // Property 19 grows by the balance after a change, not by the change: -10 leaves 990 and adds
  // 990. The next change would give -10, is held at 0 and so adds 0.
  m->props[2] = 1000;
  m->props[19] = 0;
  m->ChgProp(2, -10);
  EXPECT_EQ(m->GetProp(2), 990);
  EXPECT_EQ(m->GetProp(19), 990);
  m->ChgProp(2, -1000);
  EXPECT_EQ(m->GetProp(2), 0);
  EXPECT_EQ(m->GetProp(19), 990);
  m->UpdProp(2, 500);  // setting feeds no total
  EXPECT_EQ(m->GetProp(19), 990);
}

TEST_F(MasterDataTest, AbsentPropertiesCannotBeSetOrChanged) {
  // Neither call creates an entry, so a property removed from the map stays absent and reads 0.
  m->props.erase(4);
  m->UpdProp(4, 5);
  m->ChgProp(4, 5);
  EXPECT_FALSE(m->props.contains(4));
  EXPECT_EQ(m->GetProp(4), 0);
  m->ChgProp(52, 3);  // derived, never stored
  EXPECT_FALSE(m->props.contains(52));
}

TEST_F(MasterDataTest, PostAndSignHistories) {
  // Post 0 leaves no history entry, whereas a sign is recorded even when it equals the current
  // one.
  m->UpdProp(10, 0);
  EXPECT_TRUE(m->posts.empty());
  m->UpdProp(10, 40101);
  EXPECT_EQ(m->posts, std::vector<int>{40101});
  EXPECT_EQ(m->GetProp(MasterPropType::HisPost), 1);
  m->UpdProp(11, 1);
  EXPECT_EQ(m->signs, (std::vector<int>{1, 1}));
}

TEST_F(MasterDataTest, TheLifeEndsAtTheFirstDeath) {
  // Setting the life span below the age ends the life with cause 1. After that neither another
  // cause nor a longer span changes the record or raises a second event.
  m->UpdProp(50, m->Age() + 5);  // raising the life span kills nobody
  EXPECT_FALSE(m->Death());
  m->UpdProp(50, m->Age() - 1);
  EXPECT_EQ(m->death, 1);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"MasterDeath"});
  m->DoDeath(MasterDeathType::战死);
  m->UpdProp(50, 100);
  EXPECT_EQ(m->death, 1);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MasterDataTest, LoweringTheEnergyCapLowersEnergyWithItsNotification) {
  std::vector<MasterPropType> seen;
  m->OnPropNotify.Add([&seen](MasterPropType t) { seen.push_back(t); });
  m->props[1] = 80;
  // The new cap of 50 cuts energy from 80 to 50, and the energy notification comes before that of
  // the cap itself.
  m->UpdProp(51, 50);
  EXPECT_EQ(m->GetProp(1), 50);
  EXPECT_EQ(seen, (std::vector<MasterPropType>{MasterPropType::Energy, MasterPropType::EnergyLmt}));
  seen.clear();
  m->ChgProp(3, 1);  // repute is not flagged
  EXPECT_TRUE(seen.empty());
}

TEST_F(MasterDataTest, AGainOfEnergyStopsAtTheCap) {
  ASSERT_EQ(m->GetProp(MasterPropType::EnergyLmt), 100);
  m->props[1] = 90;
  Vesk().DoGain(1, 20);
  EXPECT_EQ(m->GetProp(1), 100);
  Vesk().DoGain(1, -30);  // a cost is not capped
  EXPECT_EQ(m->GetProp(1), 70);
  m->props[1] = 120;  // already above the cap: a gain takes nothing away
  Vesk().DoGain(1, 5);
  EXPECT_EQ(m->GetProp(1), 120);
}

TEST_F(MasterDataTest, MeritReachingTheSignCostOffersAnUpgrade) {
  // Merit 49 is one short of the cost and stays silent; one more reaches 50. Property 21 collects
  // both balances, 49 and then 50.
  m->ChgProp(7, 49);
  EXPECT_TRUE(TakeEvents().empty());
  m->ChgProp(7, 1);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"SignUpgrade"});
  EXPECT_EQ(m->GetProp(21), 49 + 50);
}

TEST_F(MasterDataTest, ScoresReachingTheCareerCostOfferAPromotion) {
  m->props[10] = 40101;
  m->ChgProp(8, 100);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"PostUpgrade"});
  m->props[10] = 312;  // no direction: no test
  m->ChgProp(8, 100);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MasterDataTest, FamilyCountsSkipOrKeepTheDead) {
  auto& family = Vesk().Family();
  // Adds a relative with nothing set but the relation and the year of death; -1 stands for someone
  // still alive.
  const auto add = [&family](int relat, int death) {
    auto c = std::make_shared<CostarData>(&family);
    c->relat = relat;
    c->death = death;
    family.AddCostar(c);
  };
  const int year = Vesk().Year();
  // Two entries have relation 3, one of them dead since last year, so HasWife gives 1. SpouseCnt
  // keeps the dead and adds relation 4, giving 3; ChildCnt counts relations 9 and 10, the dead one
  // included.
  add(3, -1);
  add(3, year - 1);
  add(4, 0);
  add(9, year);
  add(10, -1);
  EXPECT_EQ(m->GetProp(MasterPropType::HasWife), 1);
  EXPECT_EQ(m->GetProp(MasterPropType::SpouseCnt), 3);
  EXPECT_EQ(m->GetProp(MasterPropType::ChildCnt), 2);
}

TEST_F(MasterDataTest, LimitsOnMemoriesAndEstates) {
  m->memorys.insert(3005);
  // Keys 14 and 15 test membership, so a size comparison on them fails even for a memory that is
  // held. Key 3 is a plain number, on which a membership test fails.
  EXPECT_TRUE(m->CheckCond(CompareType::包含, 14, 3005));
  EXPECT_FALSE(m->CheckCond(CompareType::大于, 14, 3005));
  EXPECT_TRUE(m->CheckCond(CompareType::不包含, 15, 3));
  EXPECT_FALSE(m->CheckCond(CompareType::包含, 3, 0));
}

TEST_F(MasterDataTest, BuffsOfFollowersMemoriesSignAndCareer) {
  m->lowers.insert(90001);  // trait 1, key 3, strength 5
  m->memorys.insert(3005);  // repute 4
  m->props[10] = 40101;     // career level 1: repute 1
  // The remaining 2 is the repute of sign 1, which the master holds from creation.
  EXPECT_EQ(m->GetBuff(3), 5 + 4 + 2 + 1);
  EXPECT_EQ(m->GetBuff(6), 1);
  EXPECT_EQ(m->GetBuff(77), 0);
}

}  // namespace
}  // namespace tess::data::testing
