// The achievement lines of the current life: the last tier that holds now, then the first that
// does not with its progress; the main in-life view opens the panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/AchiveItem.h"
#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/AchievementPanel.h"
#include "screens/ScreenFixture.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::data::MasterPropType;

// Replaces the loaded achievements with four tiers in two lines, so the expected rows follow from
// the master's money alone.
class AchievementPanelTest : public ScreenFixture {
 protected:
  // Line 1: money 100, 200, 300; line 2: money 10000.
  void SetUp() override {
    ScreenFixture::SetUp();
    // This is the shared table the panel reads. Clearing it after the base set-up leaves the four
    // tiers below as its whole content.
    auto& rows = tess::ConfManager::Instance().achiveItem;
    rows.clear();
    const int money = static_cast<int>(MasterPropType::Money);
    // kind puts a tier in its line, and appear_lmt decides whether it holds: with 250 money the
    // limits 100 and 200 hold and 300 does not. key and lmt name the same property and amount
    // again in plain fields.
    const auto add = [&](int id, int kind, int lmt) {
      auto row = std::make_shared<tess::AchiveItem>();
      row->id = id;
      row->name = "tier " + std::to_string(id);
      row->desc = "desc " + std::to_string(id);
      row->kind = kind;
      row->appear_lmt = {std::to_string(money) + "#2#" + std::to_string(lmt)};
      row->key = money;
      row->lmt = lmt;
      rows.push_back(row);
    };
    add(1, 1, 100);
    add(2, 1, 200);
    add(3, 1, 300);
    add(4, 2, 10000);
  }
  tess::AchievementPanel& Panel() { return *Stage("ShowPanel/Achievement").GetComponent<tess::AchievementPanel>(); }
  static void SetMoney(int money) { Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), money); }
  struct Shown {
    std::string name;
    bool ok;
    float progress;
  };
  // Reads back what a player would see. Hidden children are skipped, because rows of an earlier
  // opening may stay in the parent, switched off.
  std::vector<Shown> Rows() {
    std::vector<Shown> rows;
    auto& parent = *Panel().itemParent;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
      auto& row = *parent.GetChild(i);
      if (!row.activeSelf()) continue;
      rows.push_back({TextAt(row, "nameT"), row.FindChild("Ok_img")->activeSelf(),
                      row.FindChild("progress")->GetComponent<engine::ui::Image>()->fillAmount()});
    }
    return rows;
  }
};

TEST_F(AchievementPanelTest, EachLineShowsItsLastReachedTierThenItsNextWithProgress) {
  SetMoney(250);
  // Goes through the main view's handler, so the way into the panel is tested as well.
  View().OnAchievementClick();
  ASSERT_TRUE(Panel().IsShow());
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "tier 2");
  EXPECT_TRUE(rows[0].ok);
  EXPECT_EQ(rows[1].name, "tier 3");
  EXPECT_FALSE(rows[1].ok);
  EXPECT_FLOAT_EQ(rows[1].progress, 250.0f / 300.0f);
  EXPECT_EQ(rows[2].name, "tier 4") << "a line whose first tier does not hold shows that tier alone";
  // 250 of 10000 is 0.025.
  EXPECT_FLOAT_EQ(rows[2].progress, 0.025f);
  EXPECT_EQ(TextAt(*Panel().itemParent->GetChild(0), "descT"), "desc 2");
}

TEST_F(AchievementPanelTest, FewerRowsThanBeforeLeaveNoneStandingAndAFullLineHasNoPendingTier) {
  SetMoney(20000);
  Panel().Open();
  auto rows = Rows();
  // 20000 meets all four limits, so each line shrinks to its last tier and has no pending one.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "tier 3");
  EXPECT_EQ(rows[1].name, "tier 4");
  EXPECT_TRUE(rows[0].ok && rows[1].ok);
  Panel().Close();
  // The panel is closed before the money changes, and the second Open has to build the rows anew.
  SetMoney(0);
  Panel().Open();
  rows = Rows();
  // With no money neither line has a reached tier, so each shows its first one as pending, at
  // progress 0.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "tier 1");
  EXPECT_FALSE(rows[0].ok);
  EXPECT_FLOAT_EQ(rows[0].progress, 0.0f);
}

TEST_F(AchievementPanelTest, TheShippedLinesLookRight) {
  // Loads the story's own tables over the four tiers made in SetUp.
  tess::ConfManager::Instance().LoadStory(1);
  SetMoney(1500);
  Panel().Open();
  // A lower bound leaves room for the shipped table to change.
  EXPECT_GE(Rows().size(), 2u);
  Look("achievement");
}

}  // namespace
}  // namespace flow_test
