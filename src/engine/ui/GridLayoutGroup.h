#pragma once
// Places children in cells of one size, row by row from the top left, wrapping at the width (or
// at a fixed number of columns or rows).

#include "engine/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateAlongAxis(int axis) override;
  void SetLayoutAlongAxis(int axis) override;
  int Columns() const;
  static void Fields(FieldList<GridLayoutGroup>& f);
};

}  // namespace engine::ui
