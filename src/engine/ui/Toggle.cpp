#include "engine/ui/Toggle.h"

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Toggle, "Toggle");
ENGINE_COMPONENT_NAMED(ToggleGroup, "ToggleGroup");

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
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
    for (Toggle* t : g->ActiveToggles()) other_on = other_on || t != this;
    if (!other_on) return;
  }
  if (on == is_on_) return;
  is_on_ = on;
  ShowGraphic();
  if (on && g != nullptr && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
  if (!notify) return;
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
  ShowGraphic();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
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

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (const auto& t : toggles_) {
    if (t.Get() == &toggle) return;
  }
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  const auto copy = toggles_;
  for (const auto& ref : copy) {
    Toggle* t = ref.Get();
    if (t == nullptr || t == &on || !t->is_on_) continue;
    t->is_on_ = false;
    t->ShowGraphic();
    if (notify) {
      try {
        t->onValueChanged.Invoke(false);
      } catch (const std::exception& e) {
        Log::Error("toggle " + t->gameObject().Path() + " failed: " + e.what());
      }
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_) {
    if (Toggle* t = ref.Get(); t != nullptr && t->is_on_) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::Fields(FieldList<ToggleGroup>& f) { f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace engine::ui
