#pragma once
// Fades and locks a whole subtree: its alpha multiplies every element below, interactable false
// disables the widgets below, blocksRaycasts false lets presses through.

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  float alpha() const { return alpha_; }
  // Marks the canvas changed when the value moves.
  void SetAlpha(float alpha);
  static void Fields(FieldList<CanvasGroup>& f);

 private:
  float alpha_ = 1;
};

}  // namespace engine::ui
