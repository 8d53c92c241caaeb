// The posts held, in the order held, one direction at a time.

#include <gtest/gtest.h>

#include <string>

#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;

// Seeds a post history that mixes military and civil posts, then opens the held-post panel from
// each office and reads its rows. PrepareLife has to fill the history before a panel is drawn,
// since the rows are built from it. Shown counts the active rows of an office's list, while Row
// fetches a child by index whether it is active or not, so the tests check the count before they
// read rows.
class HpostControlTest : public ScreenFixture {
 protected:
  // Updating Post adds to the history instead of replacing it, and repeats are kept: the three
  // calls leave {50110, 40110, 50110}, which the military test asserts before it opens anything.
  void PrepareLife(tess::data::VeskData& vesk) override {
    // Soldier, then clerk, then back to the same military post.
    for (const int post : {50110, 40110, 50110}) {
      vesk.Master().UpdProp(static_cast<int>(tess::data::MasterPropType::Post), post);
    }
  }
  int Shown(const std::string& office) {
    auto& list = *Stage("ShowPanel/" + office + "/Hpost/Box/List/Viewport/Content").GetComponent<tess::ListControl>();
    int shown = 0;
    // ChildCount also includes rows that are kept but hidden, so only active children are added
    // up.
    for (int i = 0; i < list.ChildCount(); ++i) shown += list.GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
  engine::GameObject& Row(const std::string& office, int i) {
    return *Stage("ShowPanel/" + office + "/Hpost/Box/List/Viewport/Content").GetComponent<tess::ListControl>()->GetChild(i);
  }
};

TEST_F(HpostControlTest, TheMilitaryListShowsAPostHeldTwiceTwice) {
  ASSERT_EQ(Vesk().Master().posts, (std::vector<int>{50110, 40110, 50110}));
  View().OnOffice2Click();
  Click(Stage("ShowPanel/Office2/Box/Buttons/Hpost"));
  ASSERT_TRUE(Stage("ShowPanel/Office2/Hpost").activeSelf());
  EXPECT_EQ(TextAt(Stage("ShowPanel/Office2/Hpost"), "Box/Title"), LanguageTool::Get("HisPost"));
  // Of the three held posts, both 50110 entries pass the military filter and 40110 does not, so a
  // repeated post is neither merged nor dropped.
  EXPECT_EQ(Shown("Office2"), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(TextAt(Row("Office2", i), "Name"), LanguageTool::Get("CareerItem_50110_Name"));
    EXPECT_EQ(TextAt(Row("Office2", i), "Count"),
              LanguageTool::Get("CareerLevel") + ": " + LanguageTool::Get("CareerLevel_1_Name"));
    EXPECT_EQ(TextAt(Row("Office2", i), "Point"), LanguageTool::Get("CareerWage") + ": 20");
    EXPECT_FALSE(Row("Office2", i).FindChild("Cost")->activeSelf());
  }
  Look("hpost");
  Click(Row("Office2", 0));
  EXPECT_FALSE(Popup().IsShow()) << "a held post does nothing";
}

TEST_F(HpostControlTest, TheCivilListShowsOnlyCivilPosts) {
  View().OnOffice1Click();
  Click(Stage("ShowPanel/Office1/Box/Buttons/Hpost"));
  EXPECT_EQ(Shown("Office1"), 1);
  EXPECT_EQ(TextAt(Row("Office1", 0), "Name"), LanguageTool::Get("CareerItem_40110_Name"));
}

}  // namespace
}  // namespace flow_test
