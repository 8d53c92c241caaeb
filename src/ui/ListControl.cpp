/*
 * Finds rows by child index and adds one at the end when the index has none yet; the lookup
 * without a path never builds.
 */
#include "ui/ListControl.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/BehaviorTool.h"

namespace tess {

ENGINE_COMPONENT(ListControl);

engine::GameObject* ListControl::GetChild(int index, std::string_view path) {
  if (engine::GameObject* row = GetChild(index)) return row;
  if (index < 0) return nullptr;
  engine::GameObject* row = engine::GameObject::Instantiate(path, &gameObject());
  if (row == nullptr) {
    engine::Log::Error("list " + gameObject().Path() + ": row template " + std::string(path) + " is missing");
    return nullptr;
  }
  // As last sibling the new row's index is the old child count. With three rows, asking for index
  // 7 builds row 3, so a caller fills rows in rising order without gaps.
  row->SetAsLastSibling();
  row->transform().SetLocalScale({1, 1});
  return row;
}

engine::GameObject* ListControl::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return gameObject().GetChild(static_cast<std::size_t>(index));
}

void ListControl::HideChild(int index) {
  if (engine::GameObject* row = GetChild(index)) row->SetActive(false);
}

void ListControl::HideChilds() { BehaviorTool::HideChilds(gameObject()); }

int ListControl::ChildCount() const { return static_cast<int>(gameObject().childCount()); }

}  // namespace tess
