/*
 * Turns clicks into the button's events, behind a check that the button is active, enabled and
 * interactable.
 */
#include "engine/ui/Button.h"

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Button, "Button");

namespace {
void Guarded(const UiEvent<>& event, const GameObject& where) {
  try {
    // A std::exception from one event is logged and goes no further, so a failed onClick still
    // lets onDoubleClick run.
    event.Invoke();
  } catch (const std::exception& e) {
    Log::Error("click on " + where.Path() + " failed: " + e.what());
  }
}
}  // namespace

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Guarded(onClick, gameObject());
}

void Button::OnPointerClick(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Guarded(onClick, gameObject());
  // Runs after onClick, so the second of two quick clicks fires both.
  if (e.clickCount >= 2) Guarded(onDoubleClick, gameObject());
}

void Button::Fields(FieldList<Button>& f) {
  f.Inherit<Selectable>();
  AddEventField<Button>(f, "onClick", &Button::onClick);
  AddEventField<Button>(f, "onDoubleClick", &Button::onDoubleClick);
}

}  // namespace engine::ui
