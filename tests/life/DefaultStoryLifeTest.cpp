/*
 * Plays lives of story 1 from the rows under TESS_ASSET_DIR, driven by Create and then NextYear
 * until the master dies. One test goes through every birth of the story, restarting and reloading
 * at intervals to compare the state part by part. The other follows a single life and checks in
 * which years the history event is raised.
 */
#include <gtest/gtest.h>

#include "config/ConfManager.h"
#include "foundation/JsonText.h"
#include "life/AchievementData.h"
#include "life/FamilyData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/ResultData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::testing {
namespace {

// Gives each part of a life its own string, so that a failed comparison shows which part differs.
// A part that packs to nothing becomes an empty string.
std::vector<std::string> Sections(const VeskData& v) {
  const auto text = [](const std::optional<Record>& r) { return r ? *JsonText::Write(*r) : ""; };
  return {std::to_string(v.Year()), std::to_string(v.Born()),    std::to_string(v.StoryId()),
          text(v.World().Pack()),   text(v.Family().Pack()),     text(v.Master().Pack()),
          text(v.Record().Pack()),  text(v.Achievement().Pack())};
}

class DefaultStoryLifeTest : public LifeTest {
 protected:
  DefaultStoryLifeTest() : LifeTest(TESS_ASSET_DIR, 1) {}
};

TEST_F(DefaultStoryLifeTest, EveryBirthLivesUntilTheMasterDies) {
  const int slot = ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  const auto& births = ConfManager::Instance().StoryBorns.at(1);
  ASSERT_FALSE(births.empty());
  for (const auto& [born, row] : births) {
    SCOPED_TRACE("birth " + std::to_string(born));
    ASSERT_TRUE(Vesk().Create(slot, 1, born));
    EXPECT_FALSE(Vesk().Master().Death());
    EXPECT_NE(Vesk().MasterForce(), nullptr);
    int years = 0;
    while (!Vesk().Master().Death()) {
      // Bounds the loop: a master who never died would otherwise keep the test running for good.
      ASSERT_LT(++years, 300) << "the master never dies";
      Vesk().NextYear();
      if (years % 10 == 0) {
        // No Save is called here, so what Load brings back must have been stored by Create or
        // NextYear.
        const auto before = Sections(Vesk());
        Restart();
        ASSERT_TRUE(Vesk().Exist(slot));
        Vesk().Load(slot);
        ASSERT_EQ(Sections(Vesk()), before);
      }
    }
    EXPECT_GT(years, 1);
    const auto result = Vesk().BuildResult();
    EXPECT_EQ(result->death, Vesk().Master().death);
    EXPECT_EQ(result->born, born);
    EXPECT_GT(result->score, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(DefaultStoryLifeTest, TheHistoryEventIsRaisedOnlyInYearsThatHaveHistory) {
  const auto& hists = ConfManager::Instance().EventHists;
  const int slot = ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  const int born = ConfManager::Instance().StoryBorns.at(1).begin()->first;
  ASSERT_TRUE(Vesk().Create(slot, 1, born));
  int with_history = 0, without = 0;
  for (int years = 0; !Vesk().Master().Death() && years < 300; ++years) {
    const int year = Vesk().Year();
    // Empties the recorded events, so the count below covers this one year.
    TakeEvents();
    Vesk().NextYear();
    if (Vesk().Year() == year) break;  // died of old age: no new year
    const bool has_history = hists.contains(Vesk().Year());
    EXPECT_EQ(CountEvent("EventHistory"), has_history ? 1 : 0) << "year " << Vesk().Year();
    ++(has_history ? with_history : without);
  }
  EXPECT_GT(with_history, 0);
  EXPECT_GT(without, 0);
}

}  // namespace
}  // namespace tess::data::testing
