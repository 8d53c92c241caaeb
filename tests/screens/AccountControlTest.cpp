// The account panel: the guest level, the bar toward the next one and the table of all levels.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/GuestLevel.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "screens/AccountControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/SystemControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;

// Opens the panel over shared life data and compares its texts and bar with the loaded guest level
// table.
class AccountControlTest : public ScreenFixture {
 protected:
  tess::AccountControl& Panel() { return *Stage("ShowPanel/Account").GetComponent<tess::AccountControl>(); }
  static const tess::data::SpaceData& Space() { return tess::data::DataManager::Instance().SpaceData(); }
  // The right anchor of the fill rectangle, which is the drawn share of the bar from 0 to 1. It is
  // checked apart from the slider's value, as the value can be right while the drawing is stale.
  float Fill() { return Panel().ExpSlider->fillRect->transform().anchorMax().x; }
};

TEST_F(AccountControlTest, TheBarShowsExperienceTowardTheNextLevelAndIsFullAtTheTop) {
  const auto& levels = tess::ConfManager::Instance().GuestLevels;
  const int top = levels.back().first;
  // An up_exp of zero or less marks a level with nothing above it. The second case below rests on
  // this, so the test stops if the table ends otherwise.
  ASSERT_LE(levels.back().second->up_exp, 0) << "the shipped table ends in a top level";
  struct Case {
    int level;
    int exp;
    float max;
    float value;
  };
  const int up = levels.at(1)->up_exp;
  // The top level ignores its 12345 experience and shows 100 of 100. The first and last cases
  // share the same experience but take their range from different levels.
  const Case cases[] = {{1, up / 4, static_cast<float>(up), static_cast<float>(up / 4)},
                        {top, 12345, 100, 100},
                        {0, up / 4, static_cast<float>(levels.at(0)->up_exp), static_cast<float>(up / 4)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Space().SetLevel(c.level);
    Space().SetExp(c.exp);
    // Opens the panel through the system bar's click handler, the way a player gets there.
    Stage("System").GetComponent<tess::SystemControl>()->OnAccountClick();
    ASSERT_TRUE(Panel().IsShow());
    EXPECT_EQ(Panel().LevelText->text(), LanguageTool::Get(levels.at(c.level)->name));
    EXPECT_EQ(Panel().ExpSlider->maxValue, c.max);
    EXPECT_EQ(Panel().ExpSlider->value(), c.value);
    EXPECT_FLOAT_EQ(Fill(), c.value / c.max) << "the bar is redrawn even when only its range changed";
    const bool full = c.level == top;
    EXPECT_EQ(Panel().ExpText->text(), full ? LanguageTool::Get("AlreadyFull")
                                            : std::to_string(c.exp) + "/" + std::to_string(levels.at(c.level)->up_exp));
    if (c.level == 1) Look("account");
    // Closed on each pass, so the IsShow check in the next one proves that its own click opened
    // the panel.
    Panel().Close();
  }
}

TEST_F(AccountControlTest, EveryGuestLevelHasARowWithItsAgeSpan) {
  Panel().Open();
  const auto& levels = tess::ConfManager::Instance().GuestLevels;
  auto& list = *Panel().ListControl;
  // An exact count, so a row left over in the list fails as surely as a missing one.
  ASSERT_EQ(list.ChildCount(), static_cast<int>(levels.size()));
  int i = 0;
  // Rows must follow the order of the table, since i moves on with each level.
  for (const auto& [id, level] : levels) {
    auto& row = *list.GetChild(i++);
    EXPECT_TRUE(row.activeSelf());
    EXPECT_EQ(TextAt(row, "Name"), LanguageTool::Get(level->name));
    // Starting age and age limit are read from the table: 6 and 60 would give "6岁入世，寿数60".
    EXPECT_EQ(TextAt(row, "Text"), std::to_string(level->init_age) + "岁入世，寿数" + std::to_string(level->age_lmt));
  }
}

}  // namespace
}  // namespace flow_test
