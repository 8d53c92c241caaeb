/*
 * Keeps the pressed and interactable state of a widget and shows it as a tint on the target
 * graphic. Each change of state ends in ApplyTint, which picks the colour anew from both flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

namespace {
constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kPressed{0.85f, 0.85f, 0.85f, 1};
constexpr Color kDisabled{1, 1, 1, 0.5f};
}  // namespace

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The walk starts at the object itself; a disabled group forbids nothing.
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    const auto* g = o->GetComponent<CanvasGroup>();
    if (g != nullptr && g->enabled() && !g->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

// Runs without an interactable check, so a widget switched off during a press is still released.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::Awake() {
  // A graphic that is already assigned wins over the object's own.
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  // Otherwise the widget would come back looking pressed.
  pressed_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (g == nullptr) return;
  // Disabled takes precedence over pressed.
  g->SetTint(!interactable_ ? kDisabled : pressed_ ? kPressed : kNormal);
}

void Selectable::Fields(FieldList<Selectable>& f) {
  f.Add("interactable", &Selectable::interactable_);
  f.Add("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine::ui
