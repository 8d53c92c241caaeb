#pragma once
// What a list service does with its opened form: set its close action and show its rows. One
// overload per kind of row, so a service that holds rows of that kind finds its form.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "services/CredData.h"
#include "services/LinkData.h"
#include "services/RecData.h"

namespace tess {

class ListForms {
 public:
  using Action = std::function<void()>;
  static void Show(engine::GameObject& form, const std::vector<CredData>& rows, Action close);
  static void Show(engine::GameObject& form, const std::vector<LinkData>& rows, Action close);
  static void Show(engine::GameObject& form, const std::vector<RecData>& rows, Action close);
};

}  // namespace tess
