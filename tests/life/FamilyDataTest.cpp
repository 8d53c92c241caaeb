/*
 * Tests the family of a newly created life: its founders, the idents of its members, its
 * properties and limits, lookups by relation, and posts. Each test calls Create first, because the
 * family and the year come from the current life. Members made by the helper are loose until
 * AddCostar seats them and gives them an ident. Errors, notes and events gathered by the fixture
 * serve as evidence next to the family's own state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "config/ConfManager.h"
#include "foundation/Record.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

class FamilyDataTest : public LifeTest {
 protected:
  // Builds a living member, marked by death -1, without adding it to the family. The default
  // relation 9 is the one that a lookup for 子 finds. Points and direction are left to the caller,
  // since posts depend on them.
  std::shared_ptr<CostarData> Member(int sex, int age, int relat = 9) {
    auto c = std::make_shared<CostarData>(&Vesk().Family());
    c->sex = sex;
    c->birth = Vesk().Year() - age;
    c->death = -1;
    c->relat = relat;
    c->fchar = 1;
    c->face = 1;
    c->trait = -1;
    c->post = -1;
    c->fname = "Zhao";
    c->lname = "Ming";
    return c;
  }
};

TEST_F(FamilyDataTest, FoundersOfACommonFamily) {
  // The founders' ages and looks differ from one creation to the next, so ranges are checked over
  // twenty rounds instead of fixed values.
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    const auto& family = Vesk().Family();
    EXPECT_EQ(family.index, 2);
    EXPECT_EQ(family.level, 1);
    EXPECT_EQ(family.force, 1);
    EXPECT_EQ(family.fname, "Zhao");
    EXPECT_EQ(family.costars.size(), 2u);
    const auto father = family.GetCostar(1);
    const auto mother = family.GetCostar(2);
    ASSERT_TRUE(father && mother);
    EXPECT_EQ(father->relat, 1);
    EXPECT_EQ(mother->relat, 2);
    EXPECT_EQ(father->spouse, 2);
    EXPECT_EQ(mother->spouse, 1);
    const int master_birth = Vesk().Master().birth;
    const int b = master_birth - father->birth;
    const int a = master_birth - mother->birth;
    EXPECT_GE(b, 16);
    EXPECT_LT(b, 40);
    EXPECT_GE(a, 16);
    // The mother is at most four years older than the father, and under 35 at the birth. If he was
    // 20, her age then lies between 16 and 24; if he was 38, the cap of 35 decides.
    EXPECT_LT(a, std::min(35, b + 5));
    EXPECT_GE(mother->face, 2);  // the family level's minimum looks
    EXPECT_GE(mother->fchar, 2);
    EXPECT_TRUE(father->dirct == 1 || father->dirct == 2);
    EXPECT_GT(father->post, 0);
    EXPECT_EQ(mother->post, -1);
    EXPECT_EQ(father->head, "hm");
    EXPECT_EQ(mother->head, "hf");
    EXPECT_EQ(father->baby + mother->baby, 0);
  }
}

TEST_F(FamilyDataTest, ARulingFamilyBearsTheForcesNameAndHoldsNoPosts) {
  ASSERT_TRUE(Vesk().Create(0, 1, 2));
  const auto& family = Vesk().Family();
  EXPECT_EQ(family.fname, "House1");
  EXPECT_TRUE(family.IsLeader());
  EXPECT_EQ(family.GetCostar(1)->post, -1);
  EXPECT_EQ(Vesk().Master().GetProp(MasterPropType::Sign), 501);
}

TEST_F(FamilyDataTest, AFamilyLevelWithoutItsRowIsLoggedAndReadsAsNotRuling) {
  ASSERT_TRUE(Vesk().Create(0, 1, 2));
  // Clears what creation may have logged, so the count below belongs to the one lookup that
  // follows.
  errors.clear();
  Vesk().Family().level = 9;
  EXPECT_FALSE(Vesk().Family().IsLeader());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("FamilyLevels has no row 1/9"), std::string::npos) << errors[0];
}

TEST_F(FamilyDataTest, ABirthThatFoundsNoFamilyCreatesNoLife) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  const int year = Vesk().Year();
  TakeEvents();
  // Birth 3 has too little to found a family and birth 42 fails too; each logs one error. The
  // failure must come before anything of the running life is replaced, which the checks on events,
  // slot and year confirm.
  EXPECT_FALSE(Vesk().Create(0, 1, 3));
  EXPECT_FALSE(Vesk().Create(0, 1, 42));
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(Vesk().Exist(0));  // the life before is still whole
  EXPECT_EQ(Vesk().Year(), year);
  // In a slot that was empty, a failed creation must not leave a save behind.
  EXPECT_FALSE(Vesk().Create(1, 1, 3));
  EXPECT_FALSE(Vesk().Exist(1));
}

TEST_F(FamilyDataTest, IdentsAreNeverReused) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& family = Vesk().Family();
  const auto figure = [] {
    tess::Record row = tess::Record::NewObject();
    row.Set("id", 4);
    row.Set("sex", 0);
    row.Set("fname", "Xi");
    return std::make_shared<const FigureItem>(&row);
  }();
  const auto wife = family.AddCostar(*figure, RelatType::妻);
  ASSERT_NE(wife, nullptr);
  // A figure keeps its own id as ident and leaves the family's counter at 2, so the counter can
  // later run into an ident that is taken.
  EXPECT_EQ(wife->ident, 4);
  EXPECT_EQ(wife->spouse, -1);
  EXPECT_EQ(family.index, 2);
  EXPECT_EQ(family.AddCostar(*figure, RelatType::妾), nullptr);  // in use: not replaced
  EXPECT_EQ(family.GetCostar(4), wife);
  EXPECT_EQ(errors.size(), 1u);
  auto a = Member(1, 1);
  auto b = Member(0, 1);
  auto c = Member(0, 1);
  family.AddCostar(a);
  family.AddCostar(b);
  family.AddCostar(c);
  // The counter goes from 2 to 3, finds 4 taken and moves on to 5, then to 6.
  EXPECT_EQ(a->ident, 3);
  EXPECT_EQ(b->ident, 5);  // 4 is the figure's
  EXPECT_EQ(c->ident, 6);
  EXPECT_EQ(family.GetCostar(4), wife);
  EXPECT_EQ(family.costars.size(), 6u);
  // The next ident would overflow an int, so the member must be refused and the family left as it
  // was.
  family.index = std::numeric_limits<int>::max();  // a save that ran out of idents
  EXPECT_FALSE(family.AddCostar(Member(1, 1)));
  EXPECT_EQ(family.costars.size(), 6u);
}

TEST_F(FamilyDataTest, PropertiesNotifyEvenWhenTheyKeepTheirValue) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& family = Vesk().Family();
  std::vector<FamilyPropType> seen;
  family.OnPropNotify.Add([&seen](FamilyPropType t) { seen.push_back(t); });
  // This leaves the force at 1, while UpdProp further down does change it. Listeners are told in
  // both cases, which is why six calls give six entries.
  family.ChgProp(2, 5);
  family.ChgProp(3, 5);
  family.UpdProp(3, 5);
  EXPECT_EQ(family.force, 1);
  EXPECT_EQ(family.GetProp(FamilyPropType::Study), 2);
  // The level is held within its range: 1 + 10 stops at 3, and 3 - 10 stops at 1.
  family.ChgProp(1, 10);
  EXPECT_EQ(family.level, 3);
  family.ChgProp(1, -10);
  EXPECT_EQ(family.level, 1);
  family.UpdProp(2, 2);
  EXPECT_EQ(family.force, 2);
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(FamilyDataTest, FamilyLimits) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  const auto& family = Vesk().Family();
  // Key 3 stands for the family's studies, a set, so it answers to 包含 and not to 等于. Key 1, the
  // level, is a single number and refuses 包含.
  EXPECT_TRUE(family.CheckCond(CompareType::包含, 3, 2));
  EXPECT_FALSE(family.CheckCond(CompareType::等于, 3, 2));
  EXPECT_FALSE(family.CheckCond(CompareType::包含, 1, 1));
  EXPECT_TRUE(family.CheckCond(CompareType::小于等于, 1, 1));
  EXPECT_TRUE(family.CheckCond(CompareType::不等于, 2, 3));
  // A key that the family doesn't have fails even when compared with 0.
  EXPECT_FALSE(family.CheckCond(CompareType::等于, 4, 0));
}

TEST_F(FamilyDataTest, RelationLookupsSkipTheDead) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& family = Vesk().Family();
  auto dead_son = Member(1, 20);
  // A death in the current year already counts: the relation lookups pass over him, while the
  // lookup by ident still returns him.
  dead_son->death = Vesk().Year();
  auto son = Member(1, 18);
  family.AddCostar(dead_son);
  family.AddCostar(son);
  EXPECT_EQ(family.GetCostar(RelatType::子), son);
  EXPECT_EQ(family.GetCostars(RelatType::子).size(), 1u);
  EXPECT_EQ(family.GetCostar(dead_son->ident), dead_son);
  family.DelCostar(son->ident);
  EXPECT_EQ(family.GetCostar(RelatType::子), nullptr);
}

TEST_F(FamilyDataTest, PostsFollowTheFamilysStanding) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& family = Vesk().Family();
  auto son = Member(1, 20);
  son->dirct = 1;
  son->point = 10;
  son->post = 10150;  // same band as 10101: kept, no note
  auto boy = Member(1, 3);
  boy->dirct = 1;
  auto idle = Member(1, 30);
  idle->dirct = 1;
  family.AddCostar(son);
  family.AddCostar(boy);
  family.AddCostar(idle);
  notes.clear();
  family.RefreshPost();
  EXPECT_EQ(son->post, 10150);
  EXPECT_EQ(boy->post, -1);  // too young to study
  // Sixty points belong to the band of post 10201, so this time the post changes and a note is
  // written.
  son->point = 60;
  family.RefreshPost();
  EXPECT_EQ(son->post, 10201);
  EXPECT_EQ(notes.back(), "RelG9 ZhaoMing post Work10201");
  // A ruling family: posts above 0 become 0, -1 stays.
  family.UpdProp(1, 2);
  // RefreshPost hasn't been called again at this point: raising the level to that of a ruling
  // family is enough to clear the posts.
  EXPECT_EQ(son->post, 0);
  idle->post = -1;
  family.RefreshPost();
  EXPECT_EQ(idle->post, -1);
}

}  // namespace
}  // namespace tess::data::testing
