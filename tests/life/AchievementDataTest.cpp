/*
 * These tests check that yearly achievements are granted once per life, pay coins once per grant
 * and survive a restart. The fixture adds three rows whose limits and coin amounts are known, then
 * starts a life; NextYear makes the grants. Coins are kept outside the life, so they add up across
 * lives while the reward map starts empty each time.
 */
#include <gtest/gtest.h>

#include "config/ConfManager.h"
#include "life/AchievementData.h"
#include "life/ConfRowMaker.h"
#include "life/DataManager.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

class AchievementDataTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    auto& list = ConfManager::Instance().achiveItem;
    list.push_back(Row(7, R"(["3#2#0"])", 5));            // holds from the start
    list.push_back(Row(8, R"(["3#1#1000"])", 50));        // out of reach
    list.push_back(Row(9, R"(["3#2#0", "4#2#0"])", 11));  // a second tier that also holds
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
  }
  // The limit goes into the JSON unquoted because it is itself a JSON array.
  static std::shared_ptr<const AchiveItem> Row(int id, const std::string& lmt, int coin) {
    return MakeRow<AchiveItem>(R"({"id": )" + std::to_string(id) +
                               R"(, "kind": 1, "appear_lmt": )" + lmt + R"(, "coin": )" +
                               std::to_string(coin) + "}");
  }
  static int Coin() { return DataManager::Instance().SpaceData().Coin(); }
};

TEST_F(AchievementDataTest, EachIsGrantedAndPaidOnceInALife) {
  const int coin = Coin();
  Vesk().NextYear();
  const auto& reward = Vesk().Achievement().reward;
  ASSERT_EQ(reward.size(), 2u);
  EXPECT_EQ(reward.at(7), Vesk().Master().Age());
  EXPECT_TRUE(reward.contains(9));
  // Rows 7 and 9 pay 5 + 11 = 16; row 8 with its 50 must stay out of the sum.
  EXPECT_EQ(Coin(), coin + 16);
  Vesk().NextYear();
  EXPECT_EQ(Coin(), coin + 16);

  // Nothing is saved explicitly here, so the grants must already be stored by the end of NextYear.
  Restart();
  Vesk().Load(0);
  EXPECT_EQ(Vesk().Achievement().reward.size(), 2u);
  Vesk().NextYear();
  EXPECT_EQ(Coin(), coin + 16);
  EXPECT_FALSE(Vesk().Achievement().Changed());

  // A new life starts without them; the coins stay with the account.
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  EXPECT_TRUE(Vesk().Achievement().reward.empty());
  Vesk().NextYear();
  EXPECT_EQ(Coin(), coin + 32);
}

TEST_F(AchievementDataTest, ASavedSectionReadsItsRewards) {
  auto& a = Vesk().Achievement();
  // Ids and ages arrive as text. A key that is not a number is dropped, and Init replaces the old
  // map, so an empty object clears it.
  a.Init(*JsonText::Parse(R"({"reward": {"7": "30", "x": "1"}})"));
  EXPECT_EQ(a.reward.size(), 1u);
  EXPECT_EQ(a.reward.at(7), 30);
  a.Init(*JsonText::Parse("{}"));
  EXPECT_TRUE(a.reward.empty());
}

}  // namespace
}  // namespace tess::data::testing
