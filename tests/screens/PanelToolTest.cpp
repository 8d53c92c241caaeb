// The shared steps of the game panels on the real stage: rows, groups, toggles, the paid action.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Toggle.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/PanelTool.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

using tess::PanelTool;
using tess::data::MasterPropType;

// Checks the helpers that the game panels share, using a throwaway list under the real stage and
// the real popup. Lists are redrawn by hiding every child and activating again the ones needed, so
// rows and groups are reused by index, and old state has to be reset at each draw. Payment and
// closing are separate steps: Pay reports whether the cost was taken, and the confirm callback
// decides from that whether the popup closes.
class PanelToolTest : public ScreenFixture {
 protected:
  // A list laid out as the panels' lists are.
  tess::ListControl& NewList() {
    // The new list is parented to ShowPanel, so clicks and layout work on it as they do on a
    // panel's own list.
    const auto layout = engine::Layout::Parse(R"({"name": "List", "rect": {"anchors": "stretch"},
        "components": [{"type": "ListControl"}, {"type": "VerticalLayoutGroup", "spacing": 12,
        "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true,
        "childForceExpandHeight": false}]})", "test list");
    return *engine::GameObject::Instantiate(*layout, &Stage("ShowPanel"))->GetComponent<tess::ListControl>();
  }
  static int Money() { return Vesk().Master().GetProp(MasterPropType::Money); }
};

TEST_F(PanelToolTest, ARefusedCostChangesNothingAndToastsTheReason) {
  const int money = Money();
  // One more than the master owns is the smallest cost that must be refused. Paying exactly what
  // he owns is allowed and leaves 0.
  const tess::data::PropMap cost{{static_cast<int>(MasterPropType::Money), money + 1}};
  EXPECT_FALSE(PanelTool::Pay(cost));
  EXPECT_EQ(Money(), money);
  EXPECT_FALSE(LastToast().empty());
  const tess::data::PropMap affordable{{static_cast<int>(MasterPropType::Money), money}};
  EXPECT_TRUE(PanelTool::Pay(affordable));
  EXPECT_EQ(Money(), 0);
}

TEST_F(PanelToolTest, ARefusedConfirmKeepsThePopupOpenForASecondTry) {
  int tries = 0;
  ASSERT_TRUE(PanelTool::ShowConfirm(&Popup(), "FuncNotOpen", {}, [&] {
    ++tries;
    // The cost is worked out anew on each try and is one above the money held, so payment keeps
    // failing and Close is not reached.
    if (PanelTool::Pay({{static_cast<int>(MasterPropType::Money), Money() + 1}})) Popup().Close();
  }));
  ClickPopupButton(0);
  ClickPopupButton(0);
  EXPECT_EQ(tries, 2);
  EXPECT_TRUE(Popup().IsShow());
  // Button 1 closes the popup without running the callback, so it works even after refused tries.
  ClickPopupButton(1);
  EXPECT_FALSE(Popup().IsShow());
}

TEST_F(PanelToolTest, AShrunkListHidesItsSurplusRowsAndKeepsThem) {
  auto& list = NewList();
  // Passing an item name lets GetChild create the row if that index does not exist yet. The later
  // call for index 0 reuses the first row, so the count stays at 3.
  for (int i = 0; i < 3; ++i) list.GetChild(i, PanelTool::kMainItem)->SetActive(true);
  list.HideChilds();
  list.GetChild(0, PanelTool::kMainItem)->SetActive(true);
  ASSERT_EQ(list.ChildCount(), 3);
  EXPECT_TRUE(list.GetChild(0)->activeSelf());
  EXPECT_FALSE(list.GetChild(1)->activeSelf());
  EXPECT_FALSE(list.GetChild(2)->activeSelf());
}

TEST_F(PanelToolTest, DrawingAToggleNeverFiresIt) {
  auto& list = NewList();
  engine::GameObject* row = list.GetChild(0, PanelTool::kChoseItem);
  ASSERT_NE(row, nullptr);
  row->SetActive(true);
  int fired = 0;
  PanelTool::SetToggle(*row, "Label", false, [&](bool) { ++fired; });
  // This call changes the state from off to on while the first listener may still be attached, so
  // it would be counted if drawing raised the event or left the old listener in place.
  PanelTool::SetToggle(*row, "Label", true, [&](bool) { ++fired; });
  EXPECT_EQ(fired, 0);
  Click(*row);
  EXPECT_EQ(fired, 1) << "only the last listener stays";
  // Drawn as on, so one click turns it off.
  EXPECT_FALSE(row->GetComponent<engine::ui::Toggle>()->isOn());
}

TEST_F(PanelToolTest, AGroupHeaderFoldsItsGridUntilTheNextDraw) {
  auto& list = NewList();
  // Group 0 puts its header at child 0 and its grid at child 1, and returns the list inside that
  // grid for the cells.
  tess::ListControl* cells = PanelTool::ShowKind(list, 0, PanelTool::KindText("MoneyDesc", 1, 2));
  ASSERT_NE(cells, nullptr);
  int opened = 0;
  PanelTool::ShowCell(*cells, 0, "seal_coin", "MoneyDesc", [&] { ++opened; });
  PanelTool::Rebuild(list);
  EXPECT_EQ(TextAt(*list.GetChild(0), "Text"), "钱财(1/2)");
  Click(*list.GetChild(0));
  EXPECT_FALSE(list.GetChild(1)->activeSelf());
  // Drawing index 0 again reuses the same header and grid, so the cells pointer still refers to
  // the grid now on show.
  PanelTool::ShowKind(list, 0, "x");
  EXPECT_TRUE(list.GetChild(1)->activeSelf()) << "a new draw unfolds";
  EXPECT_FALSE(cells->GetChild(0)->activeSelf()) << "a new draw clears the cells";
}

}  // namespace
}  // namespace flow_test
