#pragma once
// Small operations on child objects and buttons that panels share.

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}

namespace tess {

class BehaviorTool {
 public:
  static void HideChilds(engine::GameObject& obj);
  // Activates the child at index when there is one and returns it (nullptr otherwise).
  static engine::GameObject* ShowChild(engine::GameObject& obj, int index);
  // The button's only code listener becomes action; bindings written in the layout stay.
  static void SetAction(engine::ui::Button& btn, std::function<void()> action);
  // The text element on obj's child at path; nullptr, and a line naming obj, when there is none.
  static engine::ui::Text* ChildText(const engine::GameObject& obj, std::string_view path);
};

}  // namespace tess
