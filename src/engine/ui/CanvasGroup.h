#pragma once
// Fades and locks a whole subtree: its alpha multiplies every element below, interactable false
// disables the widgets below, blocksRaycasts false lets presses through.

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  static void Fields(FieldList<CanvasGroup>& f);

 protected:
  void Awake() override;
};

}  // namespace engine::ui
