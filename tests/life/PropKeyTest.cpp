/*
 * Checks the numeric keys that costs, gains, limits and buffs share to name a property of the
 * master, the master's family or the master's force. Key / 1000 picks the owner (0 master, 1
 * family, 2 force) and the remainder the property, so 2005 is force property 5. SetUp creates a
 * life and keeps hold of all three owners, so tests can change an owner directly and then watch
 * the result through the life object's GetProp, CanCost, DoCost, DoGain, CheckLmt and GetBuff.
 */
#include <gtest/gtest.h>

#include <limits>

#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::testing {
namespace {

class PropKeyTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    master = &Vesk().Master();
    family = &Vesk().Family();
    force = Vesk().MasterForce();
    // Several tests read through force, so a life created without one must stop here.
    ASSERT_NE(force, nullptr);
  }
  MasterData* master = nullptr;
  FamilyData* family = nullptr;
  std::shared_ptr<ForceData> force;
};

TEST_F(PropKeyTest, CanCostNamesEveryShortPropertyInMapOrder) {
  // With 30 of property 2 and 3 of property 1, a cost of 50 and 5 is short on both. The error
  // lists the names in the order the cost was written, so swapping the two entries swaps the
  // names.
  master->props[2] = 30;
  master->props[1] = 3;
  struct Case {
    PropMap cost;
    bool ok;
    std::string error;
  };
  const Case cases[] = {
      {{{2, 50}}, false, "<MP2>NotEnough"},
      {{{2, 30}}, true, ""},
      {{{2, 50}, {1, 5}}, false, "<MP2><MP1>NotEnough"},
      {{{1, 5}, {2, 50}}, false, "<MP1><MP2>NotEnough"},
      {{{3001, 999999}}, true, ""},            // kind 3 is neither tested nor paid
      {{{1003, 1}}, true, ""},                 // two family studies, minimum 0
      {{{1003, 3}}, false, "<FP3>NotEnough"},  // family property 3 read through FamilyProps row 3
      {{{2002, 1101}}, false, "<FoP2>NotEnough"},
      {{{2, 0}, {2002, -5}}, true, ""},
  };
  for (const auto& c : cases) {
    // Starting from a leftover text shows that a cost that can be paid clears the error.
    std::string error = "stale";
    EXPECT_EQ(Vesk().CanCost(c.cost, error), c.ok);
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(PropKeyTest, CostsAndGainsReachTheirOwners) {
  master->props[2] = 1000;
  // Key 3001 belongs to no owner that pays, so it is passed over and the other two entries are
  // still charged.
  Vesk().DoCost({{2, 10}, {3001, 5}, {2002, 100}});
  EXPECT_EQ(Vesk().GetProp(2), 990);
  EXPECT_EQ(force->popul, 1000);  // 1000 + 100 from the historical event, minus 100
  Vesk().DoGain({{4, 7}, {2005, 2000}, {1001, 5}});
  EXPECT_EQ(Vesk().GetProp(4), 7);
  EXPECT_EQ(force->stable, 1000);  // clamped to the force's range
  EXPECT_EQ(family->level, 3);     // clamped to the family's range
  // 990 plus the largest int does not fit an int, so the sum must be formed in a wider type before
  // it is held to the maximum.
  Vesk().DoGain(2, std::numeric_limits<int>::max());
  EXPECT_EQ(Vesk().GetProp(2), 100000000);  // added in 64 bits, then clamped
  // A negative cost is a gain, and the smallest int has no positive counterpart in int; the
  // negation has to be done in 64 bits too.
  Vesk().DoCost({{2, std::numeric_limits<int>::min()}});
  EXPECT_EQ(Vesk().GetProp(2), 100000000);
}

TEST_F(PropKeyTest, GetPropRoutesByKind) {
  EXPECT_EQ(Vesk().GetProp(2001), force->level);
  // An unknown force property and an unknown owner both read 0, while key 0 is a real property,
  // the age.
  EXPECT_EQ(Vesk().GetProp(2000), 0);
  EXPECT_EQ(Vesk().GetProp(1002), family->force);
  EXPECT_EQ(Vesk().GetProp(1003), 2);
  EXPECT_EQ(Vesk().GetProp(5000), 0);
  EXPECT_EQ(Vesk().GetProp(0), master->Age());
}

TEST_F(PropKeyTest, LimitsOfEveryCodeAndKind) {
  master->props[3] = 100;
  master->estates[3] = 1;
  master->memorys.insert(3005);
  struct Case {
    const char* limit;
    bool holds;
  };
  // A limit reads key#code#value. With property 3 at 100, codes 1 to 6 act as greater, at least,
  // equal, not equal, less and at most; 7 and 8 test whether a set contains an id or not.
  // Membership codes fail on plain numbers and comparisons fail on sets: 1003 reads as 2 through
  // GetProp, yet "1003#3#2" does not hold. Spaces and a plus sign are accepted, but a missing or
  // extra part, or a value too large for int, fails.
  const Case cases[] = {
      {"3#1#99", true},
      {"3#1#100", false},
      {"3#2#100", true},
      {"3#2#101", false},
      {"3#3#100", true},
      {"3#3#1", false},
      {"3#4#1", true},
      {"3#4#100", false},
      {"3#5#101", true},
      {"3#5#100", false},
      {"3#6#100", true},
      {"3#6#99", false},
      {"3#7#100", false},
      {"3#8#100", false},
      {"3#9#100", false},
      {"3#0#100", false},
      {"15#7#3", true},
      {"15#8#3", false},
      {"15#7#4", false},
      {"15#1#3", false},
      {"14#7#3005", true},
      {"14#8#3005", false},
      {"14#1#3005", false},
      {"1001#3#1", true},
      {"1002#3#1", true},
      {"1001#7#1", false},
      {"1003#7#1", true},
      {"1003#8#1", false},
      {"1003#8#9", true},
      {"1003#3#2", false},
      {"1004#3#0", false},
      {"2001#3#1", true},
      {"2000#3#0", true},
      {"2005#6#500", true},
      {"2007#7#1", true},
      {"2007#8#1", false},
      {"2008#7#1", true},
      {"2008#8#3", true},
      {"2008#1#1", false},
      {" 3 # 2 # +100 ", true},
      {"3#2", false},
      {"3#2#100#1", false},
      {"a#2#100", false},
      {"", false},
      {"3#2#", false},
      {"5000#3#0", false},
      {"3#2#99999999999", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Vesk().CheckLmt(c.limit), c.holds) << c.limit;
}

TEST_F(PropKeyTest, LimitListsHoldWhenEveryEntryHolds) {
  // An empty list sets no condition and holds; one malformed entry fails the list even between two
  // that hold.
  EXPECT_TRUE(Vesk().CheckLmt(std::vector<std::string>{}));
  EXPECT_TRUE(Vesk().CheckLmt(std::vector<std::string>{"1001#3#1", "2001#3#1"}));
  EXPECT_FALSE(Vesk().CheckLmt(std::vector<std::string>{"1001#3#1", "bad", "2001#3#1"}));
}

TEST_F(PropKeyTest, ForceLimitsWithoutAMastersForceDoNotHold) {
  // No force has id 777, so the lookup gives null. The limit fails although the property reads 0
  // and 0 would satisfy "at least 0".
  family->force = 777;
  EXPECT_EQ(Vesk().MasterForce(), nullptr);
  EXPECT_FALSE(Vesk().CheckLmt("2001#2#0"));
  EXPECT_EQ(Vesk().GetProp(2001), 0);
  std::string error;
  EXPECT_TRUE(Vesk().CanCost({{2002, 0}}, error));
  Vesk().DoGain(2002, 5);  // nothing to pay into, nothing breaks
  EXPECT_TRUE(errors.empty());
}

TEST_F(PropKeyTest, BuffsAddTheThreeOwners) {
  // master: follower 90002 with trait 2 (key 10300, 350); family: a member with the same trait;
  // force: policy 1 gives 50.
  master->lowers.insert(90002);
  auto member = family->GetCostar(1);
  // A trait packs its number and strength: 20012 is trait 2 with strength 12.
  member->trait = 20012;
  // 350 comes from the follower, 12 from the family member and 50 from the force's policy.
  EXPECT_EQ(Vesk().GetBuff(10300), 350 + 12 + 50);
  EXPECT_EQ(Vesk().GetBuff(2002), 10);
  // Sign 1 gives repute 2 a year; the dead count too for the family.
  member->death = Vesk().Year() - 1;
  // 10003 is trait 1 with strength 3, and trait 1 feeds key 3.
  member->trait = 10003;
  EXPECT_EQ(Vesk().GetBuff(3), 2 + 3);
}

}  // namespace
}  // namespace tess::data::testing
