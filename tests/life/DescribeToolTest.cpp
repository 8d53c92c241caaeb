/*
 * Checks the texts that DescribeTool builds for numbers, costs, gains, limits and configuration
 * rows. The number test needs no life and runs without the fixture; the others create a life
 * first, since some limit texts depend on the level of the master's force. Rows are either placed
 * in ConfManager, where the tool finds names by key, or made from JSON and passed in directly. The
 * expected strings pin the order of lines and the separators exactly.
 */
#include <gtest/gtest.h>

#include "config/ConfManager.h"
#include "life/ConfRowMaker.h"
#include "life/DescribeTool.h"
#include "life/LifeFixture.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

using D = DescribeTool;

class DescribeToolTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));  // the master's force is at level 1
    auto& cm = ConfManager::Instance();
    cm.PolicyKinds[1] = MakeRow<PolicyKind>(R"({"kind": 1, "name": "PK1"})");
    cm.GoodsKinds[2] = MakeRow<GoodsKind>(R"({"kind": 2, "name": "GK2"})");
    cm.ForceProps[7] = MakeRow<ForceProp>(R"({"id": 7, "name": "FoP7"})");
    cm.EstateItems[3] = MakeRow<EstateItem>(R"({"id": 3, "name": "Est3"})");
  }
};

TEST(DescribeUnitTest, NumbersWithUnits) {
  // Decimals are cut after the second place, not rounded, and trailing zeros go: 19990 is 1.999万
  // and reads 1.99万, while 10099 is 1.0099万 and reads 1万. The cut also keeps 99999999 at 9999.99万
  // instead of lifting it to 1亿.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {9999, "9999"},
                                                   {10000, "1万"},
                                                   {10099, "1万"},
                                                   {10100, "1.01万"},
                                                   {10500, "1.05万"},
                                                   {12000, "1.2万"},
                                                   {12345, "1.23万"},
                                                   {19990, "1.99万"},
                                                   {99999999, "9999.99万"},
                                                   {100000000, "1亿"},
                                                   {100999999, "1亿"},
                                                   {105000000, "1.05亿"},
                                                   {120000000, "1.2亿"},
                                                   {123456789, "1.23亿"},
                                                   {-12345, "-1.23万"},
                                                   {-5, "-5"},
                                                   {900000000000LL, "9000亿"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(D::ValueAddUnit(value), text) << value;
  // The lowest int64_t has no positive counterpart, so negating it to format the digits would
  // overflow. The sign and first digit are enough to show that it came through.
  EXPECT_EQ(D::ValueAddUnit(INT64_MIN).substr(0, 2), "-9");
}

TEST_F(DescribeToolTest, CostsAndGains) {
  // A cost that is zero or negative is left out, and with nothing left the text is empty.
  EXPECT_EQ(D::GetCostDesc({{2, 0}, {3, -5}}), "");
  EXPECT_EQ(D::GetCostDesc({}), "");
  // Costs carry units: 15000 reads 1.5万. The zero entry for key 5 leaves no gap, and two spaces
  // join the rest.
  EXPECT_EQ(D::GetCostDesc({{2, 15000}, {5, 0}, {1003, 20}}), "MP2-1.5万  FP3-20");
  // Gains drop just the zeros: a negative gain stays and shows its own minus sign.
  EXPECT_EQ(D::GetGainDesc({{3, 10}, {4, -2}}), "MP3+10  MP4-2");
  EXPECT_EQ(D::GetGainDesc({{3, 0}}), "");
  EXPECT_EQ(D::GetGainDesc(2004, 150000), "FoP4+150000");  // no units on gains
  EXPECT_EQ(D::GetGainDesc(5, 0), "");
  // A key of no kind has no name; the number stays.
  EXPECT_EQ(D::GetGainDesc(7003, 4), "+4");
}

TEST_F(DescribeToolTest, Limits) {
  struct Case {
    std::vector<std::string> lmts;
    std::string text;
  };
  // A limit is written key#comparison#value. In the results comparisons 1 and 2 add a plus, 5 and
  // 6 a minus, and 3 and 7 nothing, so "4#5#2" reads "MP4 2-". A limit whose value has no row is
  // left out while its neighbours stay. The last case holds keys without a text and strings that
  // aren't three numbers; these are skipped without an exception.
  const Case cases[] = {
      {{"1002#2#3"}, ""},  // family limits are not shown
      {{"11#6#501"}, "<MP11 Sign501->"},
      {{"11#3#777"}, ""},  // no such sign at the force's level
      {{"14#7#1001", "15#7#3", "15#7#9"}, "<MP14 Mem1001>  <MP15 Est3>"},
      {{"3#1#5", "4#5#2", "5#3#1"}, "<MP3 5+>  <MP4 2->  <MP5 1>"},
      {{"2001#2#2", "2007#7#1", "2008#7#1", "2004#6#50"}, "<FoP1 FL2+>  <FoP7 Pol1>  <FoP4 50->"},
      {{"2001#2#99", "3#1#5"}, "<MP3 5+>"},  // no such force level
      {{"2009#2#1", "999#2#1", "4#3", "a#b#c", "3#2#1#4"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(D::GetLmtDesc(c.lmts), c.text) << c.lmts.front();
}

TEST_F(DescribeToolTest, Blocks) {
  const auto& cm = ConfManager::Instance();
  EXPECT_EQ(D::GetPostDesc(*cm.CareerItem1s.at(20105)),
            "<CareerLevel>: CL1\n<CareerWage>: 10\n<CanotBuy>\n");
  // Signs are looked up by level first and by id second.
  EXPECT_EQ(D::GetSignDesc(*cm.MasterSign1s.at(1).at(501)),
            "<LevelDesc>: FamL2\n<SignWage>: 50\n<CanotWork>\n");
  // With work set to 1 the last line turns from CanotWork to CanWork.
  EXPECT_EQ(D::GetSignDesc(*MakeRow<MasterSign>(R"({"id": 2, "level": 1, "wage": 3, "work": 1})")),
            "<LevelDesc>: FamL1\n<SignWage>: 3\n<CanWork>\n");
  EXPECT_EQ(D::GetMemoryDesc(*MakeRow<MemoryItem>(R"({"id": 1002, "kind": 1, "desc": "MD"})")),
            "<KindDesc>: MK1\n<MD>\n");
  EXPECT_EQ(D::GetGoodsDesc(*MakeRow<GoodsItem>(R"({"id": 7, "kind": 2, "desc": "GD"})")),
            "<KindDesc>: GK2\n<GD>\n");
  // A kind without a row throws, unlike a limit that can't be resolved, which is left out of its
  // text.
  EXPECT_THROW(D::GetGoodsDesc(*MakeRow<GoodsItem>(R"({"id": 7, "kind": 9})")), std::out_of_range);
}

TEST_F(DescribeToolTest, Policies) {
  // Without limits and mutual policies: the kind and the description.
  EXPECT_EQ(D::GetPolicyDesc(*MakeRow<PolicyItem>(R"({"id": 5, "kind": 1, "desc": "PD"})")),
            "<KindDesc>: PK1\n<PD>\n");
  // Limits come before the mutual policies and the description last, whatever the order of fields
  // in the row. Policies 1 and 2 are named through their own rows.
  EXPECT_EQ(D::GetPolicyDesc(*MakeRow<PolicyItem>(
                R"({"id": 5, "kind": 1, "desc": "PD", "mutex": [1, 2], "handle_lmt": ["3#2#4"]})")),
            "<KindDesc>: PK1\n<LimitDesc>: <MP3 4+>\n<MutexDesc>: <Pol1>  <Pol2>\n<PD>\n");
}

TEST_F(DescribeToolTest, Figures) {
  // For a man vict_cond is shown and wife_cond is ignored, though both are set.
  const auto man = MakeRow<FigureItem>(
      R"({"id": 1, "desc": "FD", "sex": 1, "birth": 80, "face": 2, "fchar": 3, "trait": 10005,
          "vict_cond": ["3#2#9"], "wife_cond": ["3#2#1"]})");
  EXPECT_EQ(D::GetFigureDesc(*man),
            "<BirthDesc>: 80\n<FaceDesc>: FaceM2\n<CharDesc>: CharM3\n<TraitDesc>: Trait1\n"
            "<VictDesc>: <MP3 9+>\n<FD>\n");
  // For a woman it is the other way round: the wife and lover conditions are shown and vict_cond
  // is ignored. A trait of -1 gives no trait line.
  const auto woman = MakeRow<FigureItem>(
      R"({"id": 2, "desc": "FD", "sex": 0, "birth": 90, "face": 1, "fchar": 1, "trait": -1,
          "vict_cond": ["3#2#9"], "wife_cond": ["3#2#1"], "lover_cond": ["4#2#2"]})");
  EXPECT_EQ(D::GetFigureDesc(*woman),
            "<BirthDesc>: 90\n<FaceDesc>: FaceF1\n<CharDesc>: CharF1\n"
            "<MakeWife>: <MP3 1+>\n<MakeLover>: <MP4 2+>\n<FD>\n");
  // With sex -1 none of the condition lines appear, although the row has conditions, and the face
  // and character texts are those used for women. A trait of 0 is left out as well.
  const auto none = MakeRow<FigureItem>(
      R"({"id": 3, "desc": "FD", "sex": -1, "birth": 1, "face": 1, "fchar": 1, "trait": 0,
          "vict_cond": ["3#2#9"], "wife_cond": ["3#2#1"]})");
  EXPECT_EQ(D::GetFigureDesc(*none),
            "<BirthDesc>: 1\n<FaceDesc>: FaceF1\n<CharDesc>: CharF1\n<FD>\n");
}

TEST_F(DescribeToolTest, InfoWithArguments) {
  // A placeholder beyond the arguments, here {4} with two given, is replaced by nothing instead of
  // staying in the text or throwing.
  EXPECT_EQ(D::GetInfoDesc("{0}-{1}-{4}", {"a", "b"}), "a-b-");
}

}  // namespace
}  // namespace tess::data::testing
