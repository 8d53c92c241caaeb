#pragma once
// The rows of a list panel: the direct children of its object, in child order. Rows are reused
// by index; a list asked for one row more than it has builds it from the row template. A redraw
// hides every row and then fills the ones it needs, so surplus rows wait hidden for later use.

#include <string_view>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace tess {

class ListControl : public engine::Component {
 public:
  // The row at index, or a new last row built from the template at path (nullptr when the
  // template is missing). A new row comes as the template has it: the caller fills and shows it.
  engine::GameObject* GetChild(int index, std::string_view path);
  // The existing row at index, or nullptr.
  engine::GameObject* GetChild(int index) const;
  void HideChild(int index);
  void HideChilds();
  int ChildCount() const;
};

}  // namespace tess
