#pragma once
// The base of widgets the player presses: an interactable flag (also taken from canvas groups
// above) and a tint of the target graphic for pressed and disabled states.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable itself and under no canvas group that forbids it.
  bool IsInteractable() const;
  Ref<Graphic> targetGraphic;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  static void Fields(FieldList<Selectable>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
