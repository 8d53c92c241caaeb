// The past lives of the story on the stage: newest first, each row opening its result to review.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "life/DataManager.h"
#include "life/ResultData.h"
#include "life/StoryData.h"
#include "screens/HistoryControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/ResultControl.h"
#include "ui/SystemControl.h"

namespace flow_test {
namespace {

// Lives go straight into the story's data, in the order they are added, and the panel reads them
// when it opens. The tests therefore add lives first and open the panel afterwards, then compare
// the rows from the newest down.
class HistoryControlTest : public ScreenFixture {
 protected:
  static std::shared_ptr<tess::data::ResultData> AddLife(int score) {
    auto life = std::make_shared<tess::data::ResultData>();
    life->fname = "FigureName_Family_003";
    life->lname = "FigureName_Male_002";
    // Age and children follow from the score, so one number describes a life. A score of 550 gives
    // 40 + 550 % 30 = 50 years and 550 % 4 = 2 children.
    life->age = 40 + score % 30;
    life->spouses = 1;
    life->childs = score % 4;
    life->score = score;
    tess::data::DataManager::Instance().StoryData().AddResult(life);
    return life;
  }
  tess::HistoryControl& Panel() { return *Stage("ShowPanel/History").GetComponent<tess::HistoryControl>(); }
  engine::GameObject& Row(int i) { return *Panel().ListControl->GetChild(i); }
  // Hidden rows are left out, because the list keeps them after a longer history.
  int Shown() {
    int shown = 0;
    for (int i = 0; i < Panel().ListControl->ChildCount(); ++i) shown += Row(i).activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(HistoryControlTest, TheNewestLifeComesFirstAndTheMenuOpensThePanel) {
  for (int score : {110, 220, 330, 440, 550}) AddLife(score);
  Stage("System").GetComponent<tess::SystemControl>()->OnHistoryClick();
  ASSERT_TRUE(Panel().IsShow());
  ASSERT_EQ(Shown(), 5);
  EXPECT_EQ(TextAt(Row(0), "Cost"), "550");
  EXPECT_EQ(TextAt(Row(4), "Cost"), "110");
  // Results holds the oldest life first, so the last entry belongs in row 0.
  const std::string name = tess::data::DataManager::Instance().StoryData().Results().back()->Name();
  EXPECT_EQ(TextAt(Row(0), "Name"), name);
  EXPECT_EQ(TextAt(Row(0), "Desc"), "");
  // The 50 is the age that AddLife worked out from the score of 550.
  EXPECT_NE(TextAt(Row(0), "Count").find(": 50"), std::string::npos) << TextAt(Row(0), "Count");
  EXPECT_NE(TextAt(Row(0), "Point").find(": 1  "), std::string::npos) << TextAt(Row(0), "Point");
  Look("history");
}

TEST_F(HistoryControlTest, ARowOpensItsLifeForReviewOnly) {
  AddLife(100);
  const auto newest = AddLife(900);
  Panel().Open();
  Click(Row(0));
  auto& result = *Stage("ShowPanel/History/Result").GetComponent<tess::ResultControl>();
  ASSERT_TRUE(result.IsShow());
  // Compares the pointers, so the result panel must have been given this very life and not an
  // equal copy.
  EXPECT_EQ(tess::GetShowParam<std::shared_ptr<tess::data::ResultData>>(result.ShowParams(), "data"), newest);
  // The death flag is false because the life is only being looked at again.
  EXPECT_EQ(tess::GetShowParam<bool>(result.ShowParams(), "death"), false);
  EXPECT_FALSE(Stage("ShowPanel/History/Result/Box/Buttons/SpaceButton").activeSelf()) << "no way out of the life";
  Look("history_result");
}

TEST_F(HistoryControlTest, AShorterHistoryHidesTheRowsOfTheLongerOne) {
  for (int score : {1, 2, 3}) AddLife(score);
  Panel().Open();
  ASSERT_EQ(Shown(), 3);
  Panel().Close();
  // Starting the story data from an empty record drops the three lives. The panel is closed before
  // this and opened after it, so the rows are drawn again from the new data.
  tess::data::DataManager::Instance().StoryData().Init(tess::Record::NewObject());
  AddLife(7);
  Panel().Open();
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(TextAt(Row(0), "Cost"), "7");
  // One row is shown and two are hidden, but all three still exist.
  EXPECT_EQ(Panel().ListControl->ChildCount(), 3) << "rows are kept for later";
}

}  // namespace
}  // namespace flow_test
