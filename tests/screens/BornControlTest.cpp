// The birth choice: the story's births with their prices, and a new life bought from the hub.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "config/StoryBorn.h"
#include "flow/GameControl.h"
#include "life/VeskData.h"
#include "screens/BornControl.h"
#include "ui/HubFixture.h"

namespace hub_test {
namespace {

using tess::ConfManager;

// Every test starts in the hub with the birth panel already open. Rows stand in the order of the
// story's birth table, so one index serves both for Row() and for a position in Births(). Whether
// a life was made is read from the default save slot, and the price from the hub's coins.
class BornControlTest : public HubFixture {
 protected:
  void SetUp() override {
    StartGame(1);
    Click(std::string(kSpace) + "/StartButton");
    ASSERT_TRUE(Visible(kBorn));
  }
  const tess::ConfMap<tess::StoryBorn>& Births() {
    return ConfManager::Instance().StoryBorns.at(ConfManager::Instance().GetConstInt("DefaultStartStory"));
  }
  engine::GameObject& List() { return Object(std::string(kBorn) + "/Box/List"); }
  engine::GameObject& Row(int index) { return *List().GetChild(static_cast<std::size_t>(index)); }
  std::string RowText(int index, const char* child) {
    return Row(index).FindChild(child)->GetComponent<engine::ui::Text>()->text();
  }
  // Counts visible rows only, as the layout has more rows than the story has births.
  int Shown() {
    int count = 0;
    for (std::size_t i = 0; i < List().childCount(); ++i) count += List().GetChild(i)->activeSelf() ? 1 : 0;
    return count;
  }
  tess::data::VeskData& Vesk() { return tess::data::DataManager::Instance().VeskData(); }
  int Slot() { return ConfManager::Instance().GetConstInt("DefaultSaveIndex"); }
};

// Runs the same checks on two openings, so rows that were added again instead of filled again
// would show up in the second count.
TEST_F(BornControlTest, TheStoryBirthsAreListedInOrderAgainOnEveryOpen) {
  const auto& births = Births();
  // Without spare rows the count of visible ones could not prove that unused rows are hidden.
  ASSERT_LT(births.size(), List().childCount()) << "the layout has spare rows to stay hidden";
  EXPECT_EQ(TextOf(std::string(kBorn) + "/Box/Title"), tess::LanguageTool::Get("SelectBorn"));
  EXPECT_EQ(TextOf(std::string(kBorn) + "/Box/Notice"), tess::LanguageTool::Get("EmptyClose"));
  Look("born");
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE(open);
    EXPECT_EQ(Shown(), static_cast<int>(births.size()));
    int i = 0;
    for (const auto& [id, born] : births) {
      EXPECT_TRUE(Row(i).activeSelf());
      EXPECT_EQ(RowText(i, "Text1"), tess::LanguageTool::Get(born->name));
      EXPECT_EQ(RowText(i, "Text2"), std::to_string(born->cost));
      ++i;
    }
    Click(Object(std::string(kBorn) + "/Box/Title"));
    EXPECT_TRUE(Visible(kBorn)) << "a press on the box keeps it";
    game().Step();
    // Clicks a position instead of an object, so whatever lies there receives the press, as with a
    // real touch outside the box.
    engine::ui::EventSystem::ClickAt({360, 1250});  // below the box, near the canvas's bottom
    game().Step();
    EXPECT_FALSE(Visible(kBorn)) << "the empty area closes the panel";
    // Opens the panel again for the next pass.
    Click(std::string(kSpace) + "/StartButton");
  }
}

TEST_F(BornControlTest, ABirthIsBoughtWithEnoughCoinsAndStartsTheLife) {
  // The cheapest birth that costs something, and the free one.
  int paid = -1, free = -1, i = 0;
  // Takes the first priced birth and the first free one in table order; the index counts every
  // birth, so it is also the row to click.
  for (const auto& [id, born] : Births()) {
    if (born->cost == 0 && free < 0) free = i;
    if (born->cost > 0 && paid < 0) paid = i;
    ++i;
  }
  ASSERT_GE(paid, 0);
  ASSERT_GE(free, 0);
  // Finds a birth by its row number: index 2 is two steps on from the first entry of the map.
  const auto row = [&](int index) { return std::next(Births().begin(), index)->second; };
  struct Case {
    const char* name;
    int index;
    int coins;
    bool bought;
    int left;
  };
  const int cost = row(paid)->cost;
  // The refused purchase has to come first: it expects an empty save slot, which the later cases
  // fill. The prices meet the limit from both sides, cost - 1 refused and cost accepted with 0
  // left, while the free birth leaves all 7 coins.
  const Case cases[] = {
      {"one coin short", paid, cost - 1, false, cost - 1},
      {"exactly the price", paid, cost, true, 0},
      {"free birth", free, 7, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A bought birth leaves the game on the stage, so each case first goes back to the hub.
    ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Start, 0));
    Space().SetCoin(c.coins);
    Click(std::string(kSpace) + "/StartButton");
    Click(Row(c.index));
    EXPECT_EQ(Space().Coin(), c.left);
    EXPECT_EQ(Visible("Canvas/StagePanel"), c.bought);
    if (c.bought) {
      EXPECT_EQ(Vesk().Born(), row(c.index)->id);
      EXPECT_TRUE(Vesk().Exist(Slot()));
    } else {
      EXPECT_FALSE(Vesk().Exist(Slot())) << "the refusal comes first, before any life";
      EXPECT_EQ(Toast(), tess::LanguageTool::Get("CoinNotEnough"));
      // The panel stays open, so the player can pick a cheaper birth without starting over.
      EXPECT_TRUE(Visible(kBorn)) << "a refusal leaves the choice open";
    }
  }
}

TEST_F(BornControlTest, ABirthThatCannotStartALifeKeepsTheHubTheChoiceAndTheCoins) {
  int index = 0;
  std::shared_ptr<const tess::StoryBorn> born;
  // The loop stops before counting the match, so index is the row of the first birth with a price.
  for (const auto& [id, row] : Births()) {
    if (row->cost > 0) {
      born = row;
      break;
    }
    ++index;
  }
  ASSERT_NE(born, nullptr);
  // The row is removed after the panel has opened, so the birth is still listed and can be
  // pressed, and the failure comes only when the life is being made.
  ConfManager::Instance().FamilyInits.erase(born->id);  // a birth that founds no family
  // Five coins more than the price rule out a refusal for lack of money, so the toast below can
  // only come from the failed start.
  Space().SetCoin(born->cost + 5);
  Click(Row(index));
  EXPECT_TRUE(Visible(kStart));
  EXPECT_FALSE(Visible("Canvas/StagePanel")) << "the stage never shows the old life as the new one";
  EXPECT_TRUE(Visible(kBorn)) << "the choice stays open";
  EXPECT_EQ(Toast(), tess::LanguageTool::Get("StartLifeFail"));
  // The full balance must remain: a failed start may not cost the player the price.
  EXPECT_EQ(Space().Coin(), born->cost + 5);
  EXPECT_FALSE(Vesk().Exist(Slot()));
}

}  // namespace
}  // namespace hub_test
