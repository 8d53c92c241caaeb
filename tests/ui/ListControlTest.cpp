/*
 * Checks a list that keeps its row objects and reuses them by index instead of rebuilding them.
 * Panels redraw by hiding every row and then taking and showing one per entry, so surplus rows
 * stay behind hidden. A row that does not exist yet is built from a named template. BehaviorTool
 * is tested on the same list for its child and button helpers.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/ui/Button.h"
#include "support/LogCapture.h"
#include "ui/BehaviorTool.h"
#include "ui/ListControl.h"

namespace {

using engine::GameObject;
using tess::ListControl;

constexpr const char* kRow = "Prefab/PopupItem";

class ListControlTest : public kit_test::KitFixture {
 protected:
  // The starting rows are plain empty objects, so they can be told from rows built from the
  // template.
  ListControl& List(int rows) {
    GameObject* o = uitest::Build(R"({ "name": "List", "components": [ { "type": "ListControl" } ] })", canvas);
    for (int i = 0; i < rows; ++i) GameObject::Create("Row" + std::to_string(i), o);
    return *o->GetComponent<ListControl>();
  }
  // A redraw as panels do it: hide all, then take and show one row per entry.
  static void Draw(ListControl& list, int entries) {
    // Hiding first is what removes surplus rows from view: drawing 2 entries after 4 touches only
    // rows 0 and 1 again.
    list.HideChilds();
    for (int i = 0; i < entries; ++i) list.GetChild(i, kRow)->SetActive(true);
  }
  static int Shown(const ListControl& list) {
    int shown = 0;
    // Asking without a template creates nothing, so counting leaves the list as it was.
    for (int i = 0; i < list.ChildCount(); ++i) shown += list.GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ListControlTest, RowsAreReusedByIndexAndMissingOnesBuiltFromTheTemplate) {
  ListControl& list = List(2);
  GameObject* first = list.GetChild(0);
  // An existing row is returned even when a template is named. The template matters only for an
  // index that has no row.
  EXPECT_EQ(list.GetChild(0, kRow), first);
  EXPECT_EQ(list.GetChild(2), nullptr);

  GameObject* third = list.GetChild(2, kRow);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(list.ChildCount(), 3);
  EXPECT_EQ(third->parent(), &list.gameObject());
  // The new row is appended last, so its sibling index equals the index asked for.
  EXPECT_EQ(third->GetSiblingIndex(), 2u);
  EXPECT_EQ(third->name(), "PopupItem");
  EXPECT_FALSE(third->activeSelf());  // as the template has it: the caller shows it
  EXPECT_EQ(third->transform().localScale().x, 1);
  // A negative index gives null rather than a row counted from the end.
  EXPECT_EQ(list.GetChild(-1), nullptr);
}

TEST_F(ListControlTest, AShrinkingListHidesTheSurplusRowsAndKeepsThem) {
  ListControl& list = List(0);
  Draw(list, 4);
  EXPECT_EQ(list.ChildCount(), 4);
  // Remembered to show later that growing back to 4 entries returns this very object.
  GameObject* kept = list.GetChild(3);
  Draw(list, 2);
  EXPECT_EQ(list.ChildCount(), 4);
  EXPECT_EQ(Shown(list), 2);
  list.HideChild(1);
  list.HideChild(9);  // no such row: nothing happens
  EXPECT_EQ(Shown(list), 1);
  Draw(list, 4);
  EXPECT_EQ(list.GetChild(3), kept);
  EXPECT_EQ(Shown(list), 4);
}

TEST_F(ListControlTest, AMissingTemplateIsLoggedAndGivesNoRow) {
  ListControl& list = List(0);
  LogCapture log;
  EXPECT_EQ(list.GetChild(0, "Prefab/NoSuchRow"), nullptr);
  EXPECT_EQ(log.Count("row template Prefab/NoSuchRow is missing"), 1u);
  // The failed build leaves no empty placeholder behind, so a later call with a valid template
  // still starts at row 0.
  EXPECT_EQ(list.ChildCount(), 0);
}

TEST_F(ListControlTest, BehaviorToolShowsChildrenAndReplacesCodeListeners) {
  ListControl& list = List(3);
  GameObject& obj = list.gameObject();
  tess::BehaviorTool::HideChilds(obj);
  EXPECT_EQ(Shown(list), 0);
  EXPECT_EQ(tess::BehaviorTool::ShowChild(obj, 1), list.GetChild(1));
  // With three children the last index is 2, so 3 gives null and the shown count stays at 1.
  EXPECT_EQ(tess::BehaviorTool::ShowChild(obj, 3), nullptr);
  EXPECT_EQ(Shown(list), 1);

  auto* button = uitest::MakeButton(canvas, "B", 100, 100, 200, 80);
  int first = 0, second = 0;
  button->onClick.AddListener([&] { ++first; });
  // Replaces the listener added in code just before, so one click raises second and leaves first
  // at zero.
  tess::BehaviorTool::SetAction(*button, [&] { ++second; });
  Click(button->gameObject());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
