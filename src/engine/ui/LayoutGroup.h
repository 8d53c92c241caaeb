#pragma once
// The base of the layout groups: padding, child alignment, the children it arranges, and the
// sizes it asks of its own parent. Rebuilt by LayoutRebuilder, never every frame.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
  float Start(int axis) const { return axis == 0 ? left : top; }
};

class LayoutGroup : public Component, public LayoutSource {
 public:
  Padding padding;
  Text::Anchor childAlignment = Text::Anchor::UpperLeft;

  // Computes the group's own sizes along axis from its children's (children computed first).
  virtual void CalculateAlongAxis(int axis) = 0;
  // Places and sizes the children along axis inside the current rectangle.
  virtual void SetLayoutAlongAxis(int axis) = 0;
  LayoutSizes CalculateLayout(int axis) override { return totals_[axis]; }

  // The active children it arranges, in order.
  std::vector<GameObject*> LayoutChildren() const;
  // The children in sight of a window (local y range of this object, y up), for drawing a long
  // list; false when the group cannot tell (children not laid out by it since the last change).
  bool VisibleRange(float bottom, float top, std::size_t& first, std::size_t& last) const;
  GameObject* placedChild(std::size_t i) const { return placed_[i].object; }

  void SetDirty();
  static void Fields(FieldList<LayoutGroup>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void SetTotals(int axis, float min, float preferred, float flexible);
  float StartOffset(int axis, float required_without_padding) const;
  float AlignmentOnAxis(int axis) const;
  // Puts child at pos from the left (axis 0) or the top (axis 1) edge with the given size.
  void SetChildAlongAxis(GameObject& child, int axis, float pos, float size);
  // Keeps its own size: only the position is set.
  void SetChildPosition(GameObject& child, int axis, float pos);
  // Records where the children went along the stacking axis, for VisibleRange.
  void RecordPlacement(int axis);

 private:
  struct Placed {
    GameObject* object;
    float top, bottom;  // local y of the child's edges
  };
  std::array<LayoutSizes, 2> totals_{};
  std::vector<Placed> placed_;
  std::size_t placed_child_count_ = 0;
};

}  // namespace engine::ui
