/*
 * Tests the yearly turn of forces: growth from buffs, rising a level, the ruler's death, wars and
 * the fall of a force. The fixture creates a life with forces 1 and 2, files a third by hand, and
 * fills in the texts and war rows that the model reads. A test sets fields directly, scripts the
 * random rolls, runs one step, then checks fields, notes and raised events. Rolls are served in
 * sequence, so a script has to follow the order of the draws: one for each possible enemy, then
 * one for the branch once a war starts.
 */
#include <gtest/gtest.h>

#include <any>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/ConfRowMaker.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::testing {
namespace {

using Force = std::shared_ptr<ForceData>;

// The cast throws unless the argument was stored as exactly this shared_ptr type, and at() throws
// when the name is absent.
Force Arg(const EventArgs& args, const char* name) { return std::any_cast<Force>(args.at(name)); }

class ForceYearTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    auto& cm = ConfManager::Instance();
    world = &Vesk().World();
    f1 = world->GetForce(1);  // the master's force
    f2 = world->GetForce(2);
    f3 = std::make_shared<ForceData>(world);
    f3->Init(*cm.ForceItems.at(3));
    // Filed under 3, so that the other forces meet it as a possible enemy.
    world->forces[3] = f3;
    cm.LangInfos["FLN"] =
        MakeRow<LangInfo>(R"({"key": "FLN", "schinese": "{1} rose from {0}", "tchinese": ""})");
    cm.LangInfos["ForceFightNote"] = MakeRow<LangInfo>(
        R"({"key": "ForceFightNote", "schinese": "{0} {1} vs {2} {3}: {4}", "tchinese": ""})");
    // With a row for each branch, a war can end on whichever one is rolled. The shares are too
    // small to end a force: the enemy loses 20 + 10 percent, the attacker 5 + 0.
    for (int branch : {-4, -3, -2, -1, 1, 2, 3, 4})
      Calc(branch, R"("m_gain": 10, "c_loss": 20, "m_loss": 5, "c_gain": 0)");
    // Drops whatever creating the life raised, so that a test sees just its own events and notes.
    TakeEvents();
    notes.clear();
  }

  // Replaces the row of one branch under id 53. The values are spliced in as bare JSON members, so
  // they carry no braces and must not be empty, or a trailing comma is left.
  void Calc(int branch, const std::string& values) {
    ConfManager::Instance().ActvtyCalcs[53][branch] = MakeRow<ActvtyCalc>(
        R"({"id": 53, "branch": )" + std::to_string(branch) + ", " + values + "}");
  }
  static void Const(const std::string& key, int value) {
    ConfManager::Instance().ConstInts[key] = value;
  }
  // Clears first, because a roll that one case left undrawn would otherwise be served to the next.
  static void Script(std::initializer_list<std::int64_t> rolls) {
    RandomSource::Instance().ClearScript();
    RandomSource::Instance().Script(rolls);
  }

  WorldData* world = nullptr;
  Force f1, f2, f3;
};

TEST_F(ForceYearTest, GrowthAddsFlatBuffsAndRatesOfTheValueBeforeTheStep) {
  // The 12002 and 12003 buffs are rates in ten-thousandths, the others flat amounts. Population
  // 2000 gains 10, plus 100 / 10000 of 2000 = 20.
  f2->buffs = {{2002, 10}, {12002, 100}, {12003, -150}, {2004, 7}, {2005, 5000}, {2006, -3}};
  f2->gdp = 801;
  f2->awaken = 1;
  f2->NextYear();
  EXPECT_EQ(f2->popul, 2000 + 10 + 20);
  EXPECT_EQ(f2->gdp, 801 - 12);  // -12.015 is cut toward zero
  EXPECT_EQ(f2->power, 907);
  EXPECT_EQ(f2->stable, 1000);  // clamped to the range
  EXPECT_EQ(f2->awaken, 0);
  // 0.0003 x 99999 in single precision, cut toward zero.
  f2->buffs = {{12002, 3}};
  // The product is 29.9997, so rounding to nearest would give 30 where the cut gives 29.
  f2->popul = 99999;
  f2->NextYear();
  EXPECT_EQ(f2->popul, 99999 + 29);
}

TEST_F(ForceYearTest, LevelRises) {
  f1->CalcLevel();
  EXPECT_EQ(f1->level, 1);  // population 1100 of 5000
  EXPECT_TRUE(notes.empty());
  // Exactly reaching the limit is enough. The note takes the old level's name as {0} and the
  // force's name as {1}.
  f1->popul = 5000;
  f1->CalcLevel();
  EXPECT_EQ(f1->level, 2);
  EXPECT_EQ(notes, std::vector<std::string>{"Force1 rose from FL1"});
  // A rise that meets its limits leaves the neighbour's relation alone.
  EXPECT_EQ(f2->GetRelat(*f1), 0);
  f1->CalcLevel();  // no next level
  EXPECT_EQ(f1->level, 2);
}

TEST_F(ForceYearTest, RisingWithoutTheMeansSoursTheStandingNeighbours) {
  f3->death = Vesk().Year();
  f2->relats[1] = 40;
  // Calling UpLevel directly passes by the limits that hold CalcLevel back: with population still
  // at 1100 the force rises, and f2's relation pays 5 for it, from 40 to 35.
  f1->UpLevel();
  EXPECT_EQ(f1->level, 2);
  EXPECT_EQ(f2->GetRelat(*f1), 35);
  EXPECT_EQ(f3->GetRelat(*f1), 0);  // fallen
  EXPECT_EQ(f1->GetRelat(*f1), 0);
}

TEST_F(ForceYearTest, ALevelWithoutLimitsRisesEveryYear) {
  auto& levels = ConfManager::Instance().ForceLevels;
  // An empty up_lmt counts as met, so the rise is a regular one and the -9 of unlmt_relat is not
  // charged.
  levels[2] = MakeRow<ForceLevel>(
      R"({"level": 2, "name": "FL2", "up_next": 3, "up_lmt": {}, "unlmt_relat": -9, "note": "N"})");
  levels[3] = MakeRow<ForceLevel>(R"({"level": 3, "name": "FL3", "up_next": 0, "up_lmt": {}})");
  f2->CalcLevel();
  EXPECT_EQ(f2->level, 3);
  EXPECT_EQ(f1->GetRelat(*f2), -10);  // as it was
  // Level 7 has no row, and the lookup throws instead of leaving the force as it is.
  f2->level = 7;
  EXPECT_THROW(f2->CalcLevel(), std::out_of_range);
}

TEST_F(ForceYearTest, ARulersDeathIsRolledOnlyForAPrinceOrCrownPrince) {
  Const("LeaderDeathRate1", 30);
  Const("LeaderDeathRate2", 60);
  struct Case {
    int sign, roll;
    const char* event;
  };
  // The roll must be below the rate: 29 against 30 raises the event, 30 does not. Signs 1 and 503
  // get roll 0, which would pass either rate if it were drawn.
  const Case cases[] = {{501, 29, "LeaderDeath1"}, {501, 30, nullptr}, {502, 59, "LeaderDeath2"},
                        {502, 60, nullptr},        {1, 0, nullptr},    {503, 0, nullptr}};
  for (const auto& c : cases) {
    Vesk().Master().props[11] = c.sign;
    Script({c.roll});
    const auto before = RandomSource::Instance().Rolls();
    f1->CalcLeader();
    f2->CalcLeader();  // not the master's force
    const bool rolled = c.sign == 501 || c.sign == 502;
    EXPECT_EQ(RandomSource::Instance().Rolls() - before, rolled ? 1u : 0u) << c.sign;
    const auto raised = TakeEvents();
    const auto expected = c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
    EXPECT_EQ(raised, expected) << c.sign << " " << c.roll;
  }
}

TEST_F(ForceYearTest, WarChance) {
  Const("ForceRelatMin", 2);
  f2->relats = {{1, 0}, {3, 100}};
  // Against f1 the chance is 0; against f3 (rate 97) ((100 - 1) / 5) / 2 = 9.
  Script({0, 9});
  f2->RandFight();
  EXPECT_TRUE(notes.empty());
  // Roll 0 is not below f1's chance of 0, roll 8 is below 9 and starts the war with f3, and 50
  // picks the branch. At rate 97 that is a win for the attacker.
  Script({0, 8, 50});
  f2->RandFight();
  EXPECT_EQ(notes, std::vector<std::string>{"FL2 Force2 vs FL1 Force3: Force2"});
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
  // A weaker force (rate below 50) never starts one, whatever the relation.
  notes.clear();
  f3->relats = {{2, 100}};
  Script({0, 0});
  f3->RandFight();
  EXPECT_TRUE(notes.empty());
  // Nor does anyone when the lower bound of relations is 0.
  Const("ForceRelatMin", 0);
  Script({0, 0});
  f2->RandFight();
  EXPECT_TRUE(notes.empty());
}

TEST_F(ForceYearTest, WarsOfTheMastersForceAreLeftToThePlayer) {
  Const("ForceRelatMin", 2);
  f2->relats = {{1, 100}};
  f1->relats = {{2, 100}};
  f1->power = 5000;
  // The number in the event's name tells the side of the master's force: 1 when it attacks, 2 when
  // it is attacked.
  Script({0});
  f1->RandFight();
  ASSERT_EQ(events, std::vector<std::string>{"ForceFight1"});
  EXPECT_EQ(Arg(event_args[0], "offense"), f1);
  EXPECT_EQ(Arg(event_args[0], "defense"), f2);
  TakeEvents();
  // f2 has to be the stronger side here, since a rate below 50 rules out starting a war.
  f2->power = 50000;
  Script({0});
  f2->RandFight();
  ASSERT_EQ(events, std::vector<std::string>{"ForceFight2"});
  EXPECT_EQ(Arg(event_args[0], "offense"), f2);
  EXPECT_EQ(Arg(event_args[0], "defense"), f1);
  TakeEvents();
  // A ruling master's force goes to war only when the player says so.
  Vesk().Master().props[11] = 503;
  const auto before = RandomSource::Instance().Rolls();
  f1->RandFight();
  EXPECT_EQ(RandomSource::Instance().Rolls(), before);
  EXPECT_TRUE(events.empty());
}

TEST_F(ForceYearTest, WinRatesAreBoundedBeforeTheBranchIsRolled) {
  // The rate a war gives, whatever the caller adds to it, stays within the branch rows.
  struct Case {
    int rate, roll, branch;
  };
  // Rates beyond either end act as 100 and 0: 150 with roll 99 still lands on branch 4, and -20
  // with roll 0 on -4.
  const Case cases[] = {{150, 99, 4}, {101, 99, 4}, {-20, 0, -4}, {0, 0, -4}};
  for (const auto& c : cases) {
    Script({c.roll});
    EXPECT_EQ(f1->FightCalc(c.rate), c.branch) << c.rate;
  }
  // A power driven below zero by an earlier war.
  f2->power = -100;
  EXPECT_EQ(f1->FightRate(*f2), 100);
  EXPECT_EQ(f2->FightRate(*f1), 0);
  // With no power on either side, neither has a share to win by, and the rate is 0.
  f1->power = 0;
  f2->power = 0;
  EXPECT_EQ(f1->FightRate(*f2), 0);
}

TEST_F(ForceYearTest, AWarTakesAndLosesSharesOfEachSide) {
  f2->popul = 1000;
  f2->gdp = 333;
  f2->power = 900000;
  f3->popul = 2000;
  f3->gdp = 777;
  f3->power = 900000;
  f2->relats[3] = 10;
  f3->relats[2] = 10;
  // m_gain and c_loss are percentages of the enemy's value, m_loss and c_gain of the attacker's
  // own. What one side gains the other loses, on top of its own loss.
  Calc(2, R"("m_stable": -30, "c_stable": -50, "m_gain": 10, "m_loss": 5, "c_gain": 3,
             "c_loss": 20, "m_relat": 7, "c_relat": 15)");
  f2->DoFight(f3, *ConfManager::Instance().ActvtyCalcs.at(53).at(2));
  EXPECT_EQ(f2->stable, 270);
  EXPECT_EQ(f3->stable, 50);
  // attacker S + t(10% E) - t(5% S) - t(3% S); enemy E + t(3% S) - t(10% E) - t(20% E)
  EXPECT_EQ(f2->popul, 1000 + 200 - 50 - 30);
  EXPECT_EQ(f3->popul, 2000 + 30 - 200 - 400);
  // Each share is cut on its own: 77.7, 16.65 and 9.99 become 77, 16 and 9, which gives 385.
  // Cutting the total once would give 384.
  EXPECT_EQ(f2->gdp, 333 + 77 - 16 - 9);
  EXPECT_EQ(f3->gdp, 777 + 9 - 77 - 155);
  // Past the range until the next change clamps it.
  EXPECT_EQ(f2->power, 900000 + 90000 - 45000 - 27000);
  f2->power = 1200000;
  // Even a change of 0 clamps property 4, the power, to its maximum.
  f2->ChgProp(4, 0);
  EXPECT_EQ(f2->power, 1000000);
  // Each direction moves by its own amount: 10 + 7 for the attacker's view, 10 + 15 for the
  // enemy's.
  EXPECT_EQ(f2->GetRelat(*f3), 17);
  EXPECT_EQ(f3->GetRelat(*f2), 25);
  EXPECT_EQ(notes, std::vector<std::string>{"FL2 Force2 vs FL1 Force3: Force2"});
  EXPECT_FALSE(f2->Death());
  EXPECT_FALSE(f3->Death());
}

TEST_F(ForceYearTest, WarsThatEndAForce) {
  struct Case {
    const char* values;
    int branch;
    bool attacker_falls, enemy_falls;
  };
  // A side falls when the shares it loses add up to 100 percent: 60 + 40 for the attacker in the
  // first case, 70 + 30 for the enemy in the second. At 99 both survive, and at 50 + 50 both fall.
  const Case cases[] = {
      {R"("m_loss": 60, "c_gain": 40)", 3, true, false},  // falls although it won
      {R"("c_loss": 70, "m_gain": 30)", 4, false, true},
      {R"("m_loss": 99, "c_gain": 0, "c_loss": 99)", -1, false, false},
      {R"("m_loss": 50, "c_gain": 50, "c_loss": 50, "m_gain": 50)", -2, true, true},
  };
  for (const auto& c : cases) {
    // Each case gets a new life, because the one before may have ended a force. The fixture's f1,
    // f2 and f3 date from SetUp, so the loop fetches its own.
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    auto a = Vesk().World().GetForce(2);
    auto e = std::make_shared<ForceData>(&Vesk().World());
    e->Init(*ConfManager::Instance().ForceItems.at(3));
    Vesk().World().forces[3] = e;
    notes.clear();
    Calc(c.branch, c.values);
    a->DoFight(e, *ConfManager::Instance().ActvtyCalcs.at(53).at(c.branch));
    EXPECT_EQ(a->Death(), c.attacker_falls) << c.values;
    EXPECT_EQ(e->Death(), c.enemy_falls) << c.values;
    ASSERT_FALSE(notes.empty());
    // The note's last word names the winner, which follows the sign of the branch and not who
    // survives.
    EXPECT_EQ(notes[0].substr(notes[0].rfind(' ') + 1), c.branch > 0 ? "Force2" : "Force3");
    if (c.attacker_falls && !c.enemy_falls) {
      EXPECT_TRUE(e->regions.contains(3));
    }
  }
}

TEST_F(ForceYearTest, AForceThatFallsInAnEarlierTurnHasNone) {
  Const("ForceRelatMin", 2);
  f1->relats.clear();
  f2->relats = {{3, 100}};
  f3->relats = {{2, 100}};
  f3->power = 100000;  // f3 attacks f2 and wipes it out
  // Branch 4 alone is deadly here, as the rows from SetUp take 30 percent from the enemy, so the
  // branch roll of 0 must land on 4.
  Calc(4, R"("c_loss": 100)");
  // Turns follow this order, which puts f2's turn after the attack that ends it.
  world->forces = {{3, f3}, {1, f1}, {2, f2}};
  // f3: roll for f1 (chance 0), roll for f2 (war), branch roll; f1: one roll, for f3; f2 fell.
  Script({99, 0, 0, 99});
  world->NextYear();
  EXPECT_TRUE(f2->Death());
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
  EXPECT_TRUE(f3->regions.contains(3));
}

}  // namespace
}  // namespace tess::data::testing
