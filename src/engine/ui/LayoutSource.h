#pragma once
// What a layout asks of an element: its minimum, preferred and flexible size along one axis
// (0 horizontal, 1 vertical). Images, texts and layout groups answer; LayoutElement overrides.

namespace engine::ui {

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  // Called for axis 0 before axis 1, after the children's own calculation.
  virtual LayoutSizes CalculateLayout(int axis) = 0;
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
