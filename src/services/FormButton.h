#pragma once
// The close or agree action of a framework form: one action added by code, the layout's own
// bindings kept.

#include <functional>
#include <utility>

#include "engine/ui/Button.h"

namespace tess {

class FormButton {
 public:
  static void SetOnly(engine::ui::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
  }
};

}  // namespace tess
