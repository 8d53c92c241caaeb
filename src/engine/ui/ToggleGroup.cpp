/*
 * Keeps the list of enabled toggles in a group and switches the others off when one goes on.
 * Toggles register and unregister themselves, and Toggle::Set calls NotifyToggleOn after storing
 * its own state. Whether the last one may go off is decided in Toggle::Set, which reads
 * allowSwitchOff.
 */
#include "engine/ui/ToggleGroup.h"

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(ToggleGroup, "ToggleGroup");

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (const auto& t : toggles_) {
    // Registering twice is harmless: the toggle keeps one entry.
    if (t.Get() == &toggle) return;
  }
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also clears out references whose toggle no longer exists.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  // Listeners may enable or disable toggles and so change toggles_ during the loop; the copy keeps
  // the iteration valid.
  const auto copy = toggles_;
  for (const auto& ref : copy) {
    Toggle* t = ref.Get();
    if (t == nullptr || t == &on || !t->is_on_) continue;
    // Written directly, which bypasses the allowSwitchOff check in Toggle::Set.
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
  // Without this, Toggle::Set would refuse to switch off the last one. The group's own setting is
  // put back afterwards.
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::Fields(FieldList<ToggleGroup>& f) { f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace engine::ui
