#pragma once
// The root of everything drawn: a canvas of the reference resolution (720 x 1280), shown
// letterboxed in the window. A nested canvas with overrideSorting draws as its own layer, in
// front of or behind the others by sortingOrder; it receives clicks when it has a
// GraphicRaycaster (the tutorial lifts objects above a dimmer this way).

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Vec2.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  bool overrideSorting() const { return override_sorting_; }
  int sortingOrder() const { return sorting_order_; }
  // Marks the canvas changed when either value moves.
  void SetSorting(bool override_sorting, int order);

  // A canvas with no canvas above it.
  bool isRootCanvas() const;
  // Root canvases get the reference size and sit at the origin; the toolkit does this each frame.
  void FitRoot();

  static void Fields(FieldList<Canvas>& f);

 protected:
  // A root canvas has its size from the start, before the first frame's layout step.
  void Awake() override;

 private:
  bool override_sorting_ = false;
  int sorting_order_ = 0;
};

}  // namespace engine::ui
