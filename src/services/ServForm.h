#pragma once
// The forms of the framework's services: packaged templates shown under the scene object
// "Canvas", filling it. A service holds its form from its Call until the form is closed.

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tess {

class ServForm {
 public:
  // The template "Prefab/" + name instantiated under "Canvas"; nullptr, logged, when there is
  // no "Canvas" or no such template.
  static engine::GameObject* Open(std::string_view name);
  // Deactivates and destroys the form when it still exists, and forgets it.
  static void Close(engine::Ref<engine::GameObject>& form);
};

}  // namespace tess
