/*
 * Keeps an on/off state in step with its check mark, its group and its listeners. Clicks and both
 * public setters end in Set, which decides whether the change is allowed, stores it and then tells
 * the others. A toggle is registered with its group only while active and enabled, so a disabled
 * one neither switches others off nor counts as on.
 */
#include "engine/ui/Toggle.h"

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Toggle, "Toggle");

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
  // An inactive toggle just remembers the group; OnEnable registers it later. Joining while on
  // switches the others off without calling listeners.
  if (group != nullptr && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (is_on_) group->NotifyToggleOn(*this, false);
  }
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.Get();
  // In a group that forbids none on, the last toggle that is on stays on.
  if (!on && g != nullptr && isActiveAndEnabled() && !g->allowSwitchOff && is_on_) {
    bool other_on = false;
    // If this is the only one on, the request is dropped silently; with a second one on, this one
    // may go off.
    for (Toggle* t : g->ActiveToggles()) other_on = other_on || t != this;
    if (!other_on) return;
  }
  if (on == is_on_) return;
  // Stored before anyone is told, so listeners and the group already see the new state.
  is_on_ = on;
  ShowGraphic();
  // The group goes first: the toggle that was on reports false before this one reports true.
  if (on && g != nullptr && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
  if (!notify) return;
  // A throwing listener is logged and does not reach the caller; the new state stays.
  try {
    onValueChanged.Invoke(is_on_);
  } catch (const std::exception& e) {
    Log::Error("toggle " + gameObject().Path() + " failed: " + e.what());
  }
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(is_on_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Fields write is_on_ directly, so the check mark is brought into line here.
  ShowGraphic();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    // When several toggles of a group start on, the one enabled last stays on.
    if (is_on_) g->NotifyToggleOn(*this, false);
  }
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::Fields(FieldList<Toggle>& f) {
  f.Inherit<Selectable>();
  f.Add("isOn", &Toggle::is_on_);
  f.Add("graphic", &Toggle::graphic);
  f.Add("group", &Toggle::group_);
  AddEventField<Toggle>(f, "onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine::ui
