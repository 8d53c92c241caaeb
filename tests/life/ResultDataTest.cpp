/*
 * Checks how the summary of a finished life is packed for storage, read back and shown by name.
 * Sample supplies one filled result that the tests pack, write as JSON text, parse and feed to
 * Init. The temp flag stays out of the stored form, so reading leaves it as it was.
 */
#include "life/ResultData.h"

#include "config/ConfManager.h"
#include "foundation/JsonText.h"
#include "life/MasterScoreType.h"
#include "storage/SaveFixture.h"

#include <gtest/gtest.h>

namespace tess::data {
namespace {

// Gives each stored number a value other than 0, so a member lost on the way through storage shows
// up as a difference.
ResultData Sample() {
  ResultData data;
  data.ident = 4;
  data.temp = true;
  data.fname = "姓";
  data.lname = "名";
  data.sex = 1;
  data.age = 61;
  data.born = 2;
  data.death = 1;
  data.repute = 300;
  data.impact = -20;
  data.money = 5000;
  data.sign = 501;
  data.post = 40203;
  data.flevel = 3;
  data.spouses = 2;
  data.childs = 5;
  data.score = 130;
  data.upload = 1;
  // The ids are out of numeric order on purpose of the comparison: sorting them would change the
  // packed text.
  data.remarks = {7, 3};
  data.scores[static_cast<int>(MasterScoreType::金钱)] = 100;
  data.scores[static_cast<int>(MasterScoreType::记忆)] = 30;
  return data;
}

TEST(ResultData, PacksEveryStoredMemberInOrderWithoutTemp) {
  // value_or turns a failed write into a plain mismatch. The expected text fixes the member order,
  // the escaped non-ASCII names and the scores, whose keys and values are both strings.
  EXPECT_EQ(JsonText::Write(Sample().Pack()).value_or(""),
            R"({"ident":4, "fname":"\u59d3", "lname":"\u540d", "sex":1, "age":61, "born":2, )"
            R"("death":1, "repute":300, "impact":-20, "money":5000, "sign":501, "post":40203, )"
            R"("flevel":3, "spouses":2, "childs":5, "score":130, "upload":1, "remarks":[7, 3], )"
            R"("scores":{"1":"100", "8":"30"}})");
}

TEST(ResultData, ReadsBackFromTextAndKeepsTemp) {
  const ResultData original = Sample();
  const auto text = JsonText::Write(original.Pack());
  ASSERT_TRUE(text);
  ResultData read;
  // Set before Init, since the text carries no temp that could restore it.
  read.temp = true;
  read.Init(*JsonText::Parse(*text));
  EXPECT_TRUE(read.temp);
  EXPECT_EQ(read.Pack(), original.Pack());
  EXPECT_EQ(read.GetScore(1), 100);
  EXPECT_EQ(read.GetScore(8), 30);
  // A score type that was never stored reads 0.
  EXPECT_EQ(read.GetScore(5), 0);
}

TEST(ResultData, MissingOrBrokenMembersReadAsDefaults) {
  // Starting from a filled result shows that Init overwrites old values. The text "70" converts to
  // 70, 12.5 is no whole number and gives 0, and an object for a list or a list for a map leaves
  // it empty.
  ResultData read = Sample();
  read.Init(*JsonText::Parse(R"({"age":"70", "money":12.5, "remarks":{"a":1}, "scores":[1]})"));
  EXPECT_EQ(read.age, 70);
  EXPECT_EQ(read.money, 0);
  EXPECT_EQ(read.ident, 0);
  EXPECT_EQ(read.fname, "");
  EXPECT_TRUE(read.remarks.empty());
  EXPECT_TRUE(read.scores.empty());
}

using ResultDataName = SaveFixture;

TEST_F(ResultDataName, JoinsDisplayTexts) {
  auto row = std::make_shared<LangInfo>();
  row->key = "FamilyKey";
  row->schinese = "张";
  // Just the family name gets a language row, so the two halves of the name take different paths
  // through the lookup.
  ConfManager::Instance().LangInfos["FamilyKey"] = row;
  ResultData data;
  data.fname = "FamilyKey";
  data.lname = "GivenKey";
  EXPECT_EQ(data.Name(), "张GivenKey");  // a key without a text shows as itself
}

}  // namespace
}  // namespace tess::data
