#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

class DefaultStoryMasterTest : public LifeTest {
 protected:
  DefaultStoryMasterTest() : LifeTest(TESS_ASSET_DIR, 1) {}

  int NotesStartingWith(const std::string& key) const {
    const std::string head = LanguageTool::Get(key) + ": ";
    return static_cast<int>(std::ranges::count_if(
        notes, [&head](const std::string& n) { return n.starts_with(head); }));
  }
};

// The default story's master rows at work: memories come, works are offered, a post and an
// estate pay every year and the post's tasks come up.
TEST_F(DefaultStoryMasterTest, AnOfficialWithAnEstateHasAFullYear) {
  ASSERT_TRUE(Vesk().Create(0, 1, 3));
  auto& m = Vesk().Master();
  EXPECT_EQ(m.memorys.size(), 1u);  // the first memory comes with the birth
  m.UpdProp(static_cast<int>(MasterPropType::Post), 40110);
  m.UpdEstate(1, 1);
  int years = 0;
  int offered = 0;
  while (!m.Death() && years < 20) {
    Vesk().NextYear();
    ++years;
    if (!m.workhs.empty()) ++offered;
  }
  ASSERT_GE(years, 10);
  EXPECT_GE(m.memorys.size(), static_cast<std::size_t>(years) / 2);
  EXPECT_GE(offered, years / 2);
  EXPECT_GE(NotesStartingWith("EstateDesc"), years - 1);
  EXPECT_GE(NotesStartingWith("Office1Desc"), years - 1);
  EXPECT_FALSE(m.tasks.empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The civil exam's odds rise only above half the most 学识 a master can have, so the books
// must carry a young master there: a year's energy spent on them, at the least each study gives,
// opens the exam before he is thirty.
TEST_F(DefaultStoryMasterTest, AMasterWhoGivesHisYearsToTheBooksCanSitTheExamBeforeThirty) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  const auto& cm = ConfManager::Instance();
  const auto& books = *cm.StudyItems.at(2);
  ASSERT_EQ(books.gain_key, static_cast<int>(MasterPropType::Study2));
  const int energy = Vesk().Master().GetProp(MasterPropType::EnergyLmt);
  const int per_study = books.outside_cost.at(static_cast<int>(MasterPropType::Energy));
  ASSERT_GT(per_study, 0);
  const int yearly = energy / per_study * books.gain_value.at(0);
  ASSERT_GT(yearly, 0);
  const int half = cm.MasterProps.at(books.gain_key)->max_value / 2;
  const std::string& opens = cm.ActvtyItems.at(1)->appear_lmt.at(0);  // "0#2#<age>"
  ASSERT_TRUE(opens.starts_with("0#2#")) << opens;
  const int from = std::stoi(opens.substr(4));
  EXPECT_LE(from + (half + yearly) / yearly, 30) << yearly << " 学识 a year";
}

}  // namespace
}  // namespace tess::data::testing
