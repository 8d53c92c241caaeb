/*
 * Builds small trees of layout groups, fitters and elements and checks the sizes and positions
 * they settle on. Most checks follow a forced rebuild of one root, and one relies on the layout
 * step of an ordinary frame instead. Positions are compared from the parent's top downwards
 * through TopOf, although the transforms themselves have y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

// The top edge of an object in its parent's space, measured down from the parent's top.
float TopOf(GameObject* o) {
  const auto& t = o->transform();
  const engine::Rect parent = o->parent()->transform().rect();
  // Both rectangles are relative to their own pivot and localPosition to the parent's. With the
  // parent's top at 0, a row 120 high with a top pivot at local y -20 gives 0 - (-20 - 120 + 120)
  // = 20.
  return (parent.y + parent.height) - (t.localPosition().y + t.rect().y + t.rect().height);
}

struct UiLayoutTest : ::testing::Test {
  TestEngine game;
  GameObject* canvas = uitest::MakeCanvas();
};

TEST_F(UiLayoutTest, VerticalGroupStacksRowsWithSpacingAndTheParentHeightFollows) {
  GameObject* list = uitest::Place(canvas, "List", 0, 0, 600, 10);
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->spacing = 12;
  // The order is left, right, top, bottom, as the expected 580 of width and the 20 and 30 in the
  // height show.
  group->padding = {10, 10, 20, 30};
  group->childControlWidth = true;
  group->childControlHeight = false;
  // Without this the group could share spare height among the rows, and their offsets would no
  // longer be plain sums.
  group->childForceExpandHeight = false;
  list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(uitest::Place(list, "Row" + std::to_string(i), 0, 0, 50, 120));
  rows[1]->SetActive(false);  // hidden rows take no room

  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // Two visible rows have one gap between them: 302 in all. A hidden row must drop its spacing as
  // well as its height.
  EXPECT_FLOAT_EQ(list->transform().rect().height, 20 + 120 + 12 + 120 + 30);
  EXPECT_FLOAT_EQ(TopOf(rows[0]), 20);
  EXPECT_FLOAT_EQ(TopOf(rows[2]), 20 + 120 + 12);
  EXPECT_FLOAT_EQ(rows[0]->transform().rect().width, 580);  // width controlled: 600 - padding

  // Showing the row again is picked up by the frame's layout step without asking.
  rows[1]->SetActive(true);
  game.Step();
  EXPECT_FLOAT_EQ(list->transform().rect().height, 20 + 3 * 120 + 2 * 12 + 30);
  EXPECT_FLOAT_EQ(TopOf(rows[2]), 20 + 2 * (120 + 12));
}

TEST_F(UiLayoutTest, RowHeightsFollowWrappedTextsAndLayoutElements) {
  GameObject* list = uitest::Place(canvas, "List", 0, 0, 300, 10);
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  // The rows' own 10 x 10 sizes do not count: the group sets their width from the list and their
  // height from what each one prefers.
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandHeight = false;
  list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  GameObject* short_row = uitest::Place(list, "Short", 0, 0, 10, 10);
  short_row->AddComponent<Text>()->SetText("短");
  GameObject* long_row = uitest::Place(list, "Long", 0, 0, 10, 10);
  long_row->AddComponent<Text>()->SetText("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
  GameObject* fixed = uitest::Place(list, "Fixed", 0, 0, 10, 10);
  fixed->AddComponent<LayoutElement>()->preferredHeight = 77;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  const float one = short_row->transform().rect().height;
  EXPECT_GT(one, 25);
  // Thirty characters against one, so at least three lines at this width. The 1 is slack for
  // rounding.
  EXPECT_GE(long_row->transform().rect().height, 3 * one - 1);  // wrapped to 300 wide
  EXPECT_FLOAT_EQ(fixed->transform().rect().height, 77);
  EXPECT_FLOAT_EQ(list->transform().rect().height,
                  one + long_row->transform().rect().height + 77);
}

TEST_F(UiLayoutTest, HorizontalGroupExpandsAndGridWraps) {
  GameObject* bar = uitest::Place(canvas, "Bar", 0, 0, 400, 50);
  auto* h = bar->AddComponent<HorizontalLayoutGroup>();
  h->childControlWidth = true;
  h->spacing = 10;
  GameObject* a = uitest::Place(bar, "A", 0, 0, 10, 50);
  GameObject* b = uitest::Place(bar, "B", 0, 0, 10, 50);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
  // The spacing comes off first and the rest is shared equally: (400 - 10) / 2 = 195. The second
  // button then starts 195 + 10 = 205 after the first.
  EXPECT_FLOAT_EQ(a->transform().rect().width, 195);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x - a->transform().localPosition().x, 205);

  GameObject* grid = uitest::Place(canvas, "Grid", 0, 100, 350, 10);
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {10, 10};
  grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(uitest::Place(grid, "C", 0, 0, 1, 1));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
  // Three columns take 3 * 100 + 2 * 10 = 320, while a fourth would need 430. Seven cells
  // therefore make three rows, 260 high.
  EXPECT_FLOAT_EQ(grid->transform().rect().height, 3 * 80 + 2 * 10);  // 3 columns fit in 350
  // Cell 3 is the first of the second row, one cell height and one gap down.
  EXPECT_FLOAT_EQ(TopOf(cells[3]), 90);
  EXPECT_FLOAT_EQ(cells[4]->transform().localPosition().x - cells[3]->transform().localPosition().x, 110);
}

TEST_F(UiLayoutTest, ToastBoxFollowsItsTextWidth) {
  GameObject* box = uitest::Place(canvas, "Toast", 100, 100, 10, 88);
  GameObject* label = uitest::Place(box, "Text", 0, 0, 10, 40);
  auto* text = label->AddComponent<Text>();
  // The fitter sits on the label itself, so the rebuild starts there, and the width of 10 it was
  // placed with is replaced.
  label->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
  text->SetText("银两不足");
  LayoutRebuilder::ForceRebuildLayoutImmediate(*label);
  EXPECT_FLOAT_EQ(label->transform().rect().width, text->preferredWidth());
  EXPECT_GT(text->preferredWidth(), 4 * 25);
}

}  // namespace
