/*
 * Helpers that switch child objects on and off, rebind a button's click and look up a child's
 * text, with null or a log line in place of a failure.
 */
#include "ui/BehaviorTool.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tess {

void BehaviorTool::HideChilds(engine::GameObject& obj) {
  for (engine::GameObject* child : obj.Children()) child->SetActive(false);
}

engine::GameObject* BehaviorTool::ShowChild(engine::GameObject& obj, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= obj.childCount()) return nullptr;
  engine::GameObject* child = obj.GetChild(static_cast<std::size_t>(index));
  // Siblings keep their state; to show one child alone, call HideChilds first.
  child->SetActive(true);
  return child;
}

void BehaviorTool::SetAction(engine::ui::Button& btn, std::function<void()> action) {
  btn.onClick.RemoveAllListeners();
  // An empty action leaves the button with no code listener.
  if (action) btn.onClick.AddListener(std::move(action));
}

engine::ui::Text* BehaviorTool::ChildText(const engine::GameObject& obj, std::string_view path) {
  const engine::GameObject* child = obj.FindChild(path);
  auto* text = child != nullptr ? child->GetComponent<engine::ui::Text>() : nullptr;
  // A missing child and a child without a Text give the same line and the same nullptr, which
  // callers must check.
  if (text == nullptr) engine::Log::Error(obj.Path() + " has no child \"" + std::string(path) + "\" with a Text");
  return text;
}

}  // namespace tess
