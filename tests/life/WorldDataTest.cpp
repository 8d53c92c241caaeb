/*
 * Tests WorldData and its ForceData: how the starting world is built from configured forces and
 * history, and how forces then fall, inherit, gain regions, change relations and fight. SetUp
 * creates a life and keeps direct handles to the world and to forces 1 and 2. It then empties the
 * event and note lists, so each test sees only what its own steps cause. Historical events go
 * through CheckEvent first and DoEvent after it, and many expected values rest on events 1, 2 and
 * 4 having happened during creation.
 */
#include <gtest/gtest.h>

#include <any>

#include "config/ConfManager.h"
#include "foundation/JsonText.h"
#include "foundation/RandomSource.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::testing {
namespace {

// Builds an event row from inline JSON. The text has to parse, because the result is dereferenced
// unchecked.
std::shared_ptr<const EventHist> Hist(const std::string& json) {
  const auto row = JsonText::Parse(json);
  return std::make_shared<const EventHist>(&*row);
}

class WorldDataTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    world = &Vesk().World();
    f1 = world->GetForce(1);
    f2 = world->GetForce(2);
    // A fatal failure in SetUp makes the test framework skip the test body, so tests can use both
    // forces without checking them.
    ASSERT_TRUE(f1 && f2);
    TakeEvents();
    notes.clear();
  }
  // A plain pointer into the current life. The test that creates a second life goes back through
  // Vesk() instead of using it.
  WorldData* world = nullptr;
  std::shared_ptr<ForceData> f1, f2;
};

TEST_F(WorldDataTest, CreatedFromTheForcesAndHistoryUpToTheStartYear) {
  EXPECT_EQ(world->forces.size(), 2u);  // force 3 occurs later
  EXPECT_EQ(world->GetForce(3), nullptr);
  EXPECT_EQ(world->index, 10000);
  // 1 applies, 2 follows it, 3 names an event later in the walk, 4 sees the family before its
  // creation (level 0), 6 asks for a master's force that does not exist yet.
  EXPECT_EQ(std::vector<int>(world->hists.begin(), world->hists.end()),
            (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(f1->popul, 1100);
  EXPECT_EQ(f1->policys.size(), 1u);
  EXPECT_EQ(f1->regions.size(), 2u);
  // Relations are kept per direction: force 1 holds -10 towards force 2, which holds 0 in return.
  EXPECT_EQ(f1->GetRelat(*f2), -10);
  EXPECT_EQ(f2->GetRelat(*f1), 0);
  EXPECT_TRUE(f1->IsMaster());
  EXPECT_FALSE(f1->Death());
}

TEST_F(WorldDataTest, ASecondLifeIsBuiltWithoutThePreviousOne) {
  // Leaves a risen family and a ruling master behind. History must come out the same for the
  // second life, including event 4, which relies on a family at level 0.
  Vesk().Family().level = 3;
  Vesk().Master().props[11] = 503;
  ASSERT_TRUE(Vesk().Create(0, 1, 2));
  EXPECT_EQ(std::vector<int>(Vesk().World().hists.begin(), Vesk().World().hists.end()),
            (std::vector<int>{1, 2, 4}));
  EXPECT_FALSE(Vesk().Master().Death());
  EXPECT_EQ(CountEvent("MasterDeath"), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WorldDataTest, AFallenForcePassesItsRegionsToTheVictorOnce) {
  f1->regions[5] = 1;
  f1->DoDeath(f2);
  EXPECT_TRUE(f1->Death());
  EXPECT_EQ(f1->death, Vesk().Year());
  EXPECT_EQ(f1->GetProp(0), 1);
  EXPECT_EQ(f2->regions.at(1), 0);
  EXPECT_EQ(f2->regions.at(2), 0);
  // The value stored with a region moves along with it: 1 for region 5, 0 for regions 1 and 2. The
  // world's own map then names force 2 as the holder.
  EXPECT_EQ(f2->regions.at(5), 1);
  EXPECT_EQ(world->regions.at(5), 2);
  EXPECT_EQ(f1->regions.size(), 3u);  // the fallen keep their own entries
  EXPECT_EQ(notes, (std::vector<std::string>{"FL1 Force1 fell", "MasterMergeNote"}));
  ASSERT_EQ(events, std::vector<std::string>{"ForceDeath"});
  EXPECT_EQ(std::any_cast<std::shared_ptr<ForceData>>(event_args[0].at("self")), f1);
  EXPECT_EQ(std::any_cast<std::shared_ptr<ForceData>>(event_args[0].at("enemy")), f2);
  // Force 1 has already fallen, so neither call adds an event or a note.
  f1->DoDeath(f2);
  f1->DoInherit(f2);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(WorldDataTest, TheRulersForceFallingEndsTheLife) {
  Vesk().Master().props[11] = 503;
  ASSERT_TRUE(Vesk().Master().IsLeader());
  f1->DoDeath(f2);
  EXPECT_EQ(Vesk().Master().death, 7);
  // The end of the life replaces the ForceDeath event that the fall would otherwise raise.
  EXPECT_EQ(events, std::vector<std::string>{"MasterDeath"});
}

TEST_F(WorldDataTest, AForceFallingToTheRulersForceIsToasted) {
  Vesk().Master().props[11] = 503;
  f2->DoDeath(f1);
  // Here the master rules the winning side, so the fall appears as a tip and not as an event.
  EXPECT_EQ(tips, std::vector<std::string>{"FL2 Force2 fell"});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(f1->regions.at(3), 0);
}

TEST_F(WorldDataTest, SuccessionOfTheMastersForce) {
  auto later = std::make_shared<ForceData>(world);
  later->Init(*ConfManager::Instance().ForceItems.at(3));
  world->AddForce(later);
  // The new force takes the next free number from the world's index, not its configured id 3.
  EXPECT_EQ(later->ident, 10000);
  EXPECT_EQ(world->index, 10001);
  f1->DoInherit(later);
  EXPECT_TRUE(f1->Death());
  EXPECT_EQ(later->regions.size(), 2u);
  EXPECT_EQ(events, std::vector<std::string>{"ForceInherit"});
  EXPECT_TRUE(tips.empty());
}

TEST_F(WorldDataTest, EventsThatBuildAForceFreeTheirRegion) {
  const auto conf =
      Hist(R"({"id": 9, "build": 3, "region": 2, "c_force": 2, "c_death": 1, "gain": {"4": "3"}})");
  ASSERT_TRUE(world->CheckEvent(*conf));
  // One event does several things: it founds force 3, ends force 2 and hands over its region 3,
  // takes region 2 from force 1 and raises the master's property 4 by 3.
  world->DoEvent(*conf);
  const auto f3 = world->GetForce(3);
  ASSERT_NE(f3, nullptr);
  EXPECT_TRUE(f2->Death());
  EXPECT_TRUE(f3->regions.contains(3));
  EXPECT_FALSE(f1->regions.contains(2));
  EXPECT_TRUE(world->hists.contains(9));
  EXPECT_EQ(Vesk().GetProp(4), 3);
  // A region taken over blocks the events that name it.
  f3->DoRegion(7);
  EXPECT_FALSE(world->CheckEvent(*Hist(R"({"id": 10, "region": 7})")));
  EXPECT_TRUE(world->CheckEvent(*Hist(R"({"id": 10, "region": 8})")));
}

TEST_F(WorldDataTest, HistoricalEventChecks) {
  EXPECT_FALSE(world->CheckEvent(*Hist(R"({"id": 11, "pre_lmt": [3]})")));
  // Events 1 and 4 happened during creation and event 3 did not, so this requirement is met while
  // the one above is not.
  EXPECT_TRUE(world->CheckEvent(*Hist(R"({"id": 11, "pre_lmt": [1, 4]})")));
  EXPECT_FALSE(world->CheckEvent(*Hist(R"({"id": 11, "m_force": 99})")));
  EXPECT_TRUE(
      world->CheckEvent(*Hist(R"({"id": 11, "m_force": 2, "m_lmt": ["4#3#900", "1#3#2"]})")));
  // The same limit text held for force 2 above. It is measured against the force the event names,
  // and force 1 does not meet it.
  EXPECT_FALSE(world->CheckEvent(*Hist(R"({"id": 11, "c_force": 1, "c_lmt": ["4#3#900"]})")));
  // A limit with only two parts does not hold and is reported with its text.
  EXPECT_FALSE(world->CheckEvent(*Hist(R"({"id": 11, "c_force": 1, "c_lmt": ["4#3"]})")));
  EXPECT_EQ(errors, std::vector<std::string>{"4#3"});
  EXPECT_FALSE(world->CheckEvent(*Hist(R"({"id": 11, "appear_lmt": ["3#2#1"]})")));
  world->DoEvent(*Hist(
      R"({"id": 12, "m_force": 2, "m_gain": {"5": "-1000"}, "m_name": "New", "m_desc": "NewDesc"})"));
  // Stability starts at 300; taking 1000 away stops at 0 instead of going negative.
  EXPECT_EQ(f2->stable, 0);
  EXPECT_EQ(f2->name, "New");
  EXPECT_EQ(f2->desc, "NewDesc");
}

TEST_F(WorldDataTest, RelationsPoliciesAndNames) {
  // Relations stay between -100 and 100: -10 minus 500 ends at -100, and adding 1000 then ends at
  // 100. The opposite direction does not move.
  f1->ChgRelat(*f2, -500);
  EXPECT_EQ(f1->GetRelat(*f2), -100);
  f1->ChgRelat(*f2, 1000);
  EXPECT_EQ(f1->GetRelat(*f2), 100);
  EXPECT_EQ(f2->GetRelat(*f1), 0);
  const auto& policies = ConfManager::Instance().PolicyItem1s;
  f2->AddPolicy(*policies.at(1));
  EXPECT_TRUE(f2->policys.contains(1));
  f2->AddPolicy(*policies.at(2));  // lists itself among its mutual policies
  // Adding policy 2 removes the policies it excludes. That covers policy 1 and policy 2 itself, so
  // nothing remains.
  EXPECT_TRUE(f2->policys.empty());
  f2->AddPolicy(*policies.at(1));
  f2->DelPolicy(*policies.at(1));
  EXPECT_TRUE(f2->policys.empty());
  f2->UpdName("Renamed");
  EXPECT_EQ(notes.back(), "Force2 renamed Renamed");
}

TEST_F(WorldDataTest, ForcePropertiesAndConditions) {
  f1->ChgProp(5, 100000);
  EXPECT_EQ(f1->stable, 1000);
  f1->ChgProp(1, -5);
  // The level does not go below 1, just as stability above does not pass 1000.
  EXPECT_EQ(f1->level, 1);
  f1->ChgProp(8, 5);  // limits only
  EXPECT_EQ(f1->GetProp(8), 0);
  f1->regions[9] = 1;
  EXPECT_TRUE(f1->CheckCond(CompareType::包含, 8, 1));
  // Region 9 is in the map but with the value 1, and it does not count as contained. For this
  // check it is the same as region 40, which the force does not have.
  EXPECT_FALSE(f1->CheckCond(CompareType::包含, 8, 9));
  EXPECT_TRUE(f1->CheckCond(CompareType::不包含, 8, 9));
  EXPECT_TRUE(f1->CheckCond(CompareType::不包含, 8, 40));
  EXPECT_FALSE(f1->CheckCond(CompareType::等于, 9, 0));
  EXPECT_EQ(f1->GetBuff(10300), 50);
  f1->buffs[10300] = 5;
  // The force's own buff of 5 is added to the 50 it already had.
  EXPECT_EQ(f1->GetBuff(10300), 55);
}

TEST_F(WorldDataTest, WinRatesAndBranches) {
  f2->power = 0;
  EXPECT_EQ(f2->FightRate(*f1), 0);
  f2->power = f1->power;
  f2->stable = f1->stable;
  EXPECT_EQ(f2->FightRate(*f1), 50);
  struct Case {
    int rate, roll, branch;
  };
  // A roll below the rate wins and gives a positive branch, any other roll a negative one: 23
  // against 24 wins, 25 against 25 loses. The size of the number depends on the rate, so losses
  // run from -4 at rate 0 to -1 at rate 75.
  const Case cases[] = {{0, 0, -4},   {24, 23, 1},  {25, 25, -3}, {50, 49, 2},
                        {50, 50, -2}, {75, 80, -1}, {76, 75, 4},  {100, 99, 4}};
  for (const auto& c : cases) {
    RandomSource::Instance().Script({c.roll});
    EXPECT_EQ(f1->FightCalc(c.rate), c.branch) << c.rate << " " << c.roll;
  }
}

TEST_F(WorldDataTest, ASavedWorldWithoutAnIndexReadsZero) {
  world->Init(*JsonText::Parse(R"({"forces": {"5": {"ident": 5, "name": "X"}, "x": {}, "6": 3}})"));
  EXPECT_EQ(world->index, 0);
  // The key "x" is not a number and entry 6 is not an object, so both are skipped.
  ASSERT_EQ(world->forces.size(), 1u);
  EXPECT_EQ(world->GetForce(5)->name, "X");
  EXPECT_EQ(world->GetForce(5)->world, world);
}

TEST_F(WorldDataTest, AForceFoundedInAWorldWithoutAnIndexTakesNoIdentInUse) {
  world->Init(*JsonText::Parse(
      R"({"forces": {"0": {"ident": 0, "name": "A"}, "1": {"ident": 1, "name": "B"}}})"));
  std::vector<int> idents;
  for (int i = 0; i < 2; ++i) {
    auto founded = std::make_shared<ForceData>(world);
    founded->name = "New";
    world->AddForce(founded);
    idents.push_back(founded->ident);
  }
  // The index starts at 0, but 0 and 1 are taken, so the first force gets 2 and the second gets 3,
  // leaving the index at 4.
  EXPECT_EQ(idents, (std::vector<int>{2, 3}));
  EXPECT_EQ(world->GetForce(0)->name, "A");
  EXPECT_EQ(world->GetForce(1)->name, "B");
  EXPECT_EQ(world->index, 4);
}

TEST_F(WorldDataTest, Description) {
  const std::string desc = f2->Desc();
  EXPECT_EQ(desc,
            "<FageDesc>: " + std::to_string(Vesk().Year() - 60) +
                "YearDesc\n<FlevelDesc>: FL2\n<PopulDesc>: 2000\n<GdpDesc>: 800\n<PowerDesc>: 900\n"
                "<StableDesc>: 300\n<AwakenDesc>: 0\n<Force2Desc>\n");
  f2->AddPolicy(*ConfManager::Instance().PolicyItem1s.at(1));
  // The first text has no policy line; it appears once the force has a policy.
  EXPECT_NE(f2->Desc().find("<PolicyDesc>: <Pol1>\n"), std::string::npos);
}

}  // namespace
}  // namespace tess::data::testing
