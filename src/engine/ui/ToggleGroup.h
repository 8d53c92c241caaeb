#pragma once
// Toggles that exclude each other: turning one on turns the others off; unless allowSwitchOff,
// the last one on stays on.

#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // Turns every other toggle of the group off (notifying them when notify).
  void NotifyToggleOn(Toggle& on, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  static void Fields(FieldList<ToggleGroup>& f);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
