/*
 * Checks how a master earns from posts and estates, takes on tasks, and passes between forces by
 * moving, inheriting, ruling or founding one. A test sets raw property numbers and configuration
 * rows, calls one step on the master, and then reads back properties, the family's force and
 * level, and the captured notes. The master, the family and the forces belong to one life held by
 * Vesk(), so a step called on the master also shows up in the other two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::testing {
namespace {

// Posts, estates and changes of force over the fixture's two forces (levels 1 and 2).
class MasterCareerTest : public LifeTest {
 protected:
  // The life must exist before the pointers are taken, since the master and both forces are read
  // from it. Money is zeroed so that expected sums are absolute, and whatever creation raised or
  // noted is dropped so that a test sees its own output alone.
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    m = &Vesk().Master();
    own = Vesk().World().GetForce(1);
    other = Vesk().World().GetForce(2);
    m->props[2] = 0;
    TakeEvents();
    notes.clear();
    RandomSource::Instance().ClearScript();
  }

  // Replaces the wage row of one career level in the shared configuration. A post's hundreds hold
  // its level: 50310 / 100 % 100 = 3.
  static void Level(int level, int wage) {
    auto row = std::make_shared<CareerLevel>();
    row->level = level;
    row->wage = wage;
    ConfManager::Instance().CareerLevels[level] = row;
  }

  // A copy of a sign row of the fixture, or a new one, with the given fields.
  static void Sign(int force_lv, int id, int level, int defect, int leader = 0) {
    // Rows are keyed by force level first and sign id second, so a sign can exist at one force
    // level and be missing at the other. Several tests below depend on that gap.
    auto row = std::make_shared<MasterSign>();
    row->id = id;
    row->name = "Sign" + std::to_string(id) + "L" + std::to_string(force_lv);
    row->force_lv = force_lv;
    row->level = level;
    row->defect = defect;
    row->leader = leader;
    ConfManager::Instance().MasterSign1s[force_lv][id] = row;
  }

  // The gain key is a master property number: Estate(2, 1, 2, 5) makes estate 2 at level 1 pay 5
  // into property 2, money.
  static void Estate(int eid, int level, int key, int value) {
    auto row = std::make_shared<EstateLevel>();
    row->eid = eid;
    row->level = level;
    row->name = "E" + std::to_string(eid) + "L" + std::to_string(level);
    row->gain_key = key;
    row->gain_value = value;
    ConfManager::Instance().EstateLevels[eid][level] = row;
  }

  // Not owned: it points into the life that SetUp creates.
  MasterData* m = nullptr;
  std::shared_ptr<ForceData> own;
  std::shared_ptr<ForceData> other;
};

// Pins both ends of the paid range. 40000 has career level 0 and earns 7, 59999 has level 99 and
// earns 9, while the neighbours 39999 and 60000 earn nothing and write no note.
TEST_F(MasterCareerTest, OnlyCivilAndMilitaryPostsEarn) {
  Level(0, 7);
  Level(99, 9);
  struct Case {
    int post;
    int money;
    const char* note;
  };
  for (const Case c : {Case{39999, 0, nullptr}, Case{40000, 7, "Office1Desc: CareerWage+7"},
                       Case{59999, 9, "Office2Desc: CareerWage+9"}, Case{60000, 0, nullptr}}) {
    // The wage is added to what is there, so without this reset the 59999 case would read 7 + 9 =
    // 16.
    m->props[2] = 0;
    m->props[10] = c.post;
    notes.clear();
    m->OfficeGain();
    EXPECT_EQ(m->GetProp(MasterPropType::Money), c.money) << c.post;
    if (c.note)
      EXPECT_EQ(notes, std::vector<std::string>{c.note}) << c.post;
    else
      EXPECT_TRUE(notes.empty()) << c.post;
  }
}

// Post 40201 has career level 2, whose wage is set to 0 here. The note still appears with +0, and
// its score part is left out when no score was gained.
TEST_F(MasterCareerTest, AnUnpaidPostWithoutScoreStillWritesItsNote) {
  Level(2, 0);
  m->props[10] = 40201;
  m->OfficeGain();
  EXPECT_EQ(notes, std::vector<std::string>{"Office1Desc: CareerWage+0"});
}

// Rates count in ten-thousandths: ability 10 raised by 5000 gives 15, and the flat 3 is added
// afterwards for 18. Raising the flat part as well would give 13 * 1.5 = 19.5.
TEST_F(MasterCareerTest, TheScoreGainAddsTheFlatBuffToTheRaisedAbility) {
  m->props[10] = 50310;  // military, career level 3: wage 30
  m->props[105] = 10;
  own->buffs[10009] = 5000;
  own->buffs[9] = 3;
  own->buffs[10008] = 90000;  // the civil rate does not count here
  m->OfficeGain();
  EXPECT_EQ(m->GetProp(MasterPropType::Money), 30);
  EXPECT_EQ(m->GetProp(MasterPropType::Mscore), 3 + 15);
  EXPECT_EQ(m->GetProp(MasterPropType::Cscore), 0);
  EXPECT_EQ(notes, std::vector<std::string>{"Office2Desc: CareerWage+30  MscoreDesc+18"});
}

// Without an estate id the incomes of the owned estates are summed by key, 20 + 5 = 25. A second
// argument asks for the income at that level instead of the owned one, so estate 1 gives 10 at
// level 1 although it stands at level 2.
TEST_F(MasterCareerTest, EstatesSumTheirIncomeByKeyUnderTheRateBuffs) {
  Estate(2, 1, 2, 5);
  m->UpdEstate(1, 2);  // 20 money
  m->UpdEstate(2, 1);  // 5 money
  m->EstateGain();
  EXPECT_EQ(m->GetProp(MasterPropType::Money), 25);
  EXPECT_TRUE(m->EstateGain(3).empty());  // not owned
  EXPECT_EQ(m->EstateGain(1, 1), (IntMap{{2, 10}}));

  // The family may bring an estate rate of its own: the force makes up the rest.
  const int base = Vesk().GetBuff(10300) + Vesk().GetBuff(10301);
  // The general and the single estate's rate add up before they are applied to the income of 20:
  // 2500 + 2500 gives 30, the same as 5000 alone. The result is not held at zero, so -15000 gives
  // -10.
  struct Case {
    int all;
    int one;
    int income;
  };
  for (const Case c :
       {Case{-10000, 0, 0}, Case{-15000, 0, -10}, Case{0, 5000, 30}, Case{2500, 2500, 30}}) {
    // Subtracting the base read before the loop cancels the rates already in force, so the total
    // is exactly all + one.
    own->buffs[10300] = c.all - base;
    own->buffs[10301] = c.one;
    EXPECT_EQ(m->EstateGain(1), (IntMap{{2, c.income}})) << c.all << " " << c.one;
  }
}

// The level name comes from the estate the master owns, as the item passed in carries just an id.
// The description line is dropped while it is empty.
TEST_F(MasterCareerTest, TheEstateDetailNamesItsLevelAndDescription) {
  m->UpdEstate(1, 2);
  EstateItem conf;
  conf.id = 1;
  EXPECT_EQ(m->EstateDesc(conf), "<FlevelDesc>: E1L2\n");
  conf.desc = "Mill";
  EXPECT_EQ(m->EstateDesc(conf), "<FlevelDesc>: E1L2\n<Mill>\n");
}

// Resigning clears the post, its tasks and the score of the branch named, but leaves the post
// history alone. The listener is added after the setup calls, so it records the resignation's
// notifications: a single one for the post, none for the score.
TEST_F(MasterCareerTest, ResigningAMilitaryPostKeepsTheCivilScore) {
  m->UpdProp(10, 50310);
  m->props[8] = 30;
  m->props[9] = 40;
  m->tasks = {1, 2};
  const auto history = m->posts;
  std::vector<MasterPropType> seen;
  m->OnPropNotify.Add([&seen](MasterPropType t) { seen.push_back(t); });
  m->DoResign(DirctType::军);
  EXPECT_EQ(m->GetProp(MasterPropType::Post), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::Mscore), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::Cscore), 30);
  EXPECT_TRUE(m->tasks.empty());
  EXPECT_EQ(m->posts, history);
  EXPECT_EQ(seen, std::vector<MasterPropType>{MasterPropType::Post});
}

// A roll below the weight takes the task: 59 is under 60 and brings task 7, while 60 is not and
// passes task 8 by.
TEST_F(MasterCareerTest, ATaskIsOfferedAtMostOncePerLife) {
  auto& cm = ConfManager::Instance();
  for (const auto& [id, weight] : {std::pair{7, 60}, std::pair{8, 60}}) {
    auto row = std::make_shared<CareerTask>();
    row->id = id;
    row->post = 40110;
    row->weight = weight;
    cm.CareerTask2s[40110][id] = row;
  }
  m->props[10] = 40110;
  RandomSource::Instance().Script({59, 60});
  m->RandomTask();
  EXPECT_EQ(std::vector<int>(m->tasks.begin(), m->tasks.end()), std::vector<int>{7});
  EXPECT_TRUE(Vesk().Record().tasks.contains(7));
  // Resigning empties the current tasks, so what holds task 7 back in the second round is the
  // life's record, not the list.
  m->DoResign(DirctType::政);
  m->props[10] = 40110;
  RandomSource::Instance().Script({0});
  m->RandomTask();  // task 7 was had already; only task 8 rolls
  EXPECT_EQ(std::vector<int>(m->tasks.begin(), m->tasks.end()), std::vector<int>{8});
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

// The current sign 1 is looked up at the new force's level 2, where its defect field names sign 7.
// That sign's own row then gives the family level 3. Post, favor and merit start again from zero.
TEST_F(MasterCareerTest, MovingToAnotherForceTakesTheDefectSign) {
  Sign(2, 1, 1, 7);
  Sign(2, 7, 3, 7);
  m->props[6] = 12;
  m->props[7] = 9;
  m->UpdProp(10, 40110);
  const auto signs = m->signs.size();
  m->DoMovein(other);
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 7);
  EXPECT_EQ(m->signs.size(), signs + 1);
  EXPECT_EQ(m->GetProp(MasterPropType::Post), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::Favor), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::Merit), 0);
  EXPECT_EQ(Vesk().Family().force, 2);
  EXPECT_EQ(Vesk().Family().level, 3);
  EXPECT_TRUE(other->regions.contains(1) && other->regions.contains(2));
  EXPECT_EQ(notes.back(), "MasterMoveinNote");
}

// The missing row must be noticed before the first write. A lookup placed after the force change
// would leave the family in force 2 with a sign unknown there.
TEST_F(MasterCareerTest, AMoveWithoutASignRowChangesNothing) {
  m->props[11] = 501;  // force level 2 has no row for it
  EXPECT_THROW(m->DoMovein(other), std::out_of_range);
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 501);
  EXPECT_EQ(Vesk().Family().force, 1);
}

// Unlike a move, inheriting goes without the defect sign: favor is cleared, but sign 1, post 40110
// and the score of 5 go along to force 2.
TEST_F(MasterCareerTest, InheritingKeepsSignPostAndScores) {
  m->props[6] = 12;
  m->props[10] = 40110;
  m->props[8] = 5;
  m->DoInherit(other);
  EXPECT_EQ(m->GetProp(MasterPropType::Favor), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::Post), 40110);
  EXPECT_EQ(m->GetProp(MasterPropType::Cscore), 5);
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 1);
  EXPECT_EQ(Vesk().Family().force, 2);
  EXPECT_EQ(Vesk().Family().level, 1);
  EXPECT_EQ(notes.back(), "MasterInheritNote");
}

// The heir's sign 502 is added here because DoHeir needs its row. Merit is set between the two
// steps, so its return to zero is the work of DoLeader.
TEST_F(MasterCareerTest, BecomingHeirAndRulerOfTheOwnForce) {
  Sign(1, 502, 2, 1);
  m->DoHeir();
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 502);
  EXPECT_EQ(notes.back(), "BecomeHeirNote");
  m->props[7] = 9;
  m->DoLeader(own);
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 503);
  EXPECT_EQ(m->GetProp(MasterPropType::Merit), 0);
  EXPECT_TRUE(m->IsLeader());
  EXPECT_EQ(Vesk().Family().force, 1);
  EXPECT_EQ(notes.back(), "BecomeLeaderNote");
}

// DoMovein throws for a sign without a row at the new level, whereas DoLeader carries on: it takes
// the leader sign 503 and the ruling family level 2. No upgrade event is raised and no note is
// written.
TEST_F(MasterCareerTest, RulingAForceWhereTheOldSignHasNoRowSkipsItsSignTest) {
  Sign(2, 503, 2, 1, 1);
  auto ruling = std::make_shared<FamilyLevel>();
  ruling->level = 2;
  ruling->force_lv = 2;
  ruling->leader = 1;
  ConfManager::Instance().FamilyLevels[2][2] = ruling;
  m->props[11] = 501;  // no row at force level 2
  m->props[7] = 80;
  notes.clear();
  m->DoLeader(other);
  EXPECT_EQ(Vesk().Family().force, 2);
  EXPECT_EQ(Vesk().Family().level, 2);
  EXPECT_EQ(m->GetProp(MasterPropType::Sign), 503);
  EXPECT_TRUE(m->IsLeader());
  EXPECT_EQ(CountEvent("SignUpgrade"), 0);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MasterCareerTest, FoundingAForceSplitsTheOldOne) {
  // Gain and loss are percentages of the old force's size. Of 1000 people 20% (200) go to the new
  // force and another 10% (100) are lost, which leaves 700; gdp and power follow the same sum.
  ActvtyCalc calc;
  calc.m_gain = 20;
  calc.c_loss = 10;
  calc.m_stable = 300;
  calc.c_stable = -100;
  calc.m_relat = -30;
  calc.c_relat = -40;
  own->popul = 1000;
  own->gdp = 500;
  own->power = 300;
  own->stable = 500;
  // The new force starts with a stability of 300, while the old one's changes by -100, from 500 to
  // 400. Relations are kept per direction, hence -30 one way and -40 the other.
  const auto made = m->BuildForce("Rebels", calc);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ident, 10000);
  EXPECT_EQ(Vesk().World().GetForce(10000), made);
  EXPECT_EQ(made->popul, 200);
  EXPECT_EQ(own->popul, 700);
  EXPECT_EQ(made->gdp, 100);
  EXPECT_EQ(own->gdp, 350);
  EXPECT_EQ(made->power, 60);
  EXPECT_EQ(own->power, 210);
  EXPECT_EQ(made->stable, 300);
  EXPECT_EQ(own->stable, 400);
  EXPECT_EQ(made->GetRelat(*own), -30);
  EXPECT_EQ(own->GetRelat(*made), -40);
  EXPECT_EQ(made->level, 1);
  EXPECT_EQ(made->icon, "fi");
  EXPECT_EQ(made->fname, m->fname);
  EXPECT_EQ(made->birth, Vesk().Year());
  EXPECT_EQ(made->awaken, own->awaken);
  EXPECT_EQ(Vesk().Family().force, 10000);
  EXPECT_EQ(Vesk().Family().level, 2);
  EXPECT_TRUE(m->IsLeader());
  EXPECT_TRUE(made->regions.contains(1) && made->regions.contains(2));
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.front(), "ForceBuildNote");
}

// The chance of death falls from 10 to 0 as study nears half the bound: at 20 it is 10 - 10 * 20 /
// 50 = 6, and beyond 50 it stays 0. Merit is what exceeds the half, 80 - 50 = 30.
TEST_F(MasterCareerTest, BattleGainAndDeathChance) {
  // Study3 and Study5 are bounded by 100 in the fixture: half is 50.
  struct Case {
    int study;
    int death;
    int merit;
  };
  for (const Case c : {Case{0, 10, 0}, Case{20, 6, 0}, Case{50, 0, 0}, Case{80, 0, 30}}) {
    // Both studies get the same value, so the expected numbers hold whichever of them a formula
    // reads.
    m->props[103] = c.study;
    m->props[105] = c.study;
    EXPECT_EQ(m->FightDeath(), c.death) << c.study;
    EXPECT_EQ(m->FightGain(), (IntMap{{9, c.study}, {7, c.merit}})) << c.study;
  }
}

}  // namespace
}  // namespace tess::data::testing
