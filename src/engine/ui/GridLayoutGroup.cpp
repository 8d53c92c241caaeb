/*
 * Measures and places a grid whose column count drives both axes. LayoutRebuilder measures and
 * places the width before it starts on the height, because Columns() reads the group's current
 * width in Flexible mode and the row count follows from it. The totals go to SetTotals, where a
 * parent layout reads them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/FieldHelpers.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(GridLayoutGroup, "GridLayoutGroup");

// A fixed row count becomes columns by rounding up: 7 children in 3 rows give (7 + 2) / 3 = 3. The
// result is at least 1, which the callers need because they divide by it.
int GridLayoutGroup::Columns() const {
  const int n = static_cast<int>(LayoutChildren().size());
  const int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) return count;
  if (constraint == Constraint::FixedRowCount) return std::max(1, (n + count - 1) / count);
  // The extra spacing stands in for the gap missing after the last column: width 320, cells of 100
  // and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a column that fits
  // exactly.
  const float width = transform().rect().width - padding.Along(0);
  return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateAlongAxis(int axis) {
  const int n = static_cast<int>(LayoutChildren().size());
  if (axis == 0) {
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) cols = std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) cols = std::max(1, (n + constraintCount - 1) / std::max(1, constraintCount));
    const float min = padding.Along(0) + cols * cellSize.x + (cols - 1) * spacing.x;
    // Flexible has a minimum of one column but prefers a roughly square grid, so 10 children
    // prefer 4 columns.
    const int pref_cols = constraint == Constraint::Flexible ? std::max(1, static_cast<int>(std::ceil(std::sqrt(n)))) : cols;
    SetTotals(0, min, padding.Along(0) + pref_cols * cellSize.x + (pref_cols - 1) * spacing.x, 0);
    return;
  }
  const int cols = Columns();
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const float h = padding.Along(1) + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  SetTotals(1, h, h, 0);
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
  const auto children = LayoutChildren();
  const int cols = Columns();
  // Empty columns are left out of the block, so 2 children in a 5-column grid are aligned as 2
  // columns.
  const int used_cols = std::min(cols, static_cast<int>(children.size()));
  const int rows = children.empty() ? 0 : (static_cast<int>(children.size()) + cols - 1) / cols;
  const float block = axis == 0 ? used_cols * cellSize.x + std::max(0, used_cols - 1) * spacing.x
                                : rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  const float start = StartOffset(axis, block);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int col = static_cast<int>(i) % cols;
    const int row = static_cast<int>(i) / cols;
    const float pos = axis == 0 ? start + col * (cellSize.x + spacing.x) : start + row * (cellSize.y + spacing.y);
    SetChildAlongAxis(*children[i], axis, pos, axis == 0 ? cellSize.x : cellSize.y);
  }
}

void GridLayoutGroup::Fields(FieldList<GridLayoutGroup>& f) {
  f.Inherit<LayoutGroup>();
  f.Add("cellSize", &GridLayoutGroup::cellSize);
  f.Add("spacing", &GridLayoutGroup::spacing);
  AddEnum<GridLayoutGroup, Constraint>(f, "constraint", &GridLayoutGroup::constraint,
                                       {{"Flexible", Constraint::Flexible},
                                        {"FixedColumnCount", Constraint::FixedColumnCount},
                                        {"FixedRowCount", Constraint::FixedRowCount}});
  f.Add("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine::ui
