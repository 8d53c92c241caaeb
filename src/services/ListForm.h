#pragma once
// The base of the list forms: a close button and a list panel whose rows are Page components.
// The list service sets the close action and shows its rows; the rows must outlive the call.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/FormButton.h"
#include "services/FormRows.h"

namespace tess {

template <class Row, class Page>
class ListForm : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> CloseBtn;
  engine::Ref<engine::GameObject> ListPanel;

  // The only action added by code to the close button.
  void SetClose(std::function<void()> action) { FormButton::SetOnly(CloseBtn.Get(), std::move(action)); }
  void ShowData(const std::vector<Row>& rows) { FormRows::Show<Page, Row>(ListPanel.Get(), Order(rows)); }

  static void Fields(engine::FieldList<ListForm>& f) {
    f.Add("CloseBtn", &ListForm::CloseBtn);
    f.Add("ListPanel", &ListForm::ListPanel);
  }

 protected:
  // The rows in the order shown: the list's own by default.
  virtual std::vector<const Row*> Order(const std::vector<Row>& rows) const {
    std::vector<const Row*> order;
    order.reserve(rows.size());
    for (const Row& row : rows) order.push_back(&row);
    return order;
  }
};

}  // namespace tess
