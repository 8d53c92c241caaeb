#pragma once
// The rows of a list form: the children of its list panel, child 0 the row template. Rows are
// reused by index; missing ones are copies of child 0; rows beyond the list are hidden.

#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace tess {

class FormRows {
 public:
  // Page: the row's component with Init(const Row&).
  template <class Page, class Row>
  static void Show(engine::GameObject* panel, const std::vector<const Row*>& rows) {
    if (panel == nullptr) return;
    for (engine::GameObject* child : panel->Children()) child->SetActive(false);
    if (rows.empty() || panel->childCount() == 0) return;
    const engine::GameObject& templ = *panel->GetChild(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      engine::GameObject* row = i < panel->childCount() ? panel->GetChild(i) : Copy(templ, panel);
      row->SetActive(true);
      if (Page* page = row->GetComponent<Page>()) page->Init(*rows[i]);
    }
  }

 private:
  static engine::GameObject* Copy(const engine::GameObject& templ, engine::GameObject* panel) {
    engine::GameObject* row = engine::GameObject::Instantiate(templ, panel);
    row->transform().SetLocalScale({1, 1});
    row->transform().SetLocalPosition({0, 0});
    return row;
  }
};

}  // namespace tess
