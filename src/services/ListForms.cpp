#include "services/ListForms.h"

#include "services/CredForm.h"
#include "services/LinkForm.h"
#include "services/LogTool.h"
#include "services/RecForm.h"

namespace tess {

namespace {

template <class Form, class Row>
void Fill(engine::GameObject& form, const std::vector<Row>& rows, ListForms::Action close) {
  Form* shown = form.GetComponent<Form>();
  if (shown == nullptr) {
    // A template without its form component could never be closed: say so and leave it inert.
    LogTool::Error("表单缺少组件: " + form.name());
    return;
  }
  shown->SetClose(std::move(close));
  shown->ShowData(rows);
}

}  // namespace

void ListForms::Show(engine::GameObject& form, const std::vector<CredData>& rows, Action close) {
  Fill<CredForm>(form, rows, std::move(close));
}

void ListForms::Show(engine::GameObject& form, const std::vector<LinkData>& rows, Action close) {
  Fill<LinkForm>(form, rows, std::move(close));
}

void ListForms::Show(engine::GameObject& form, const std::vector<RecData>& rows, Action close) {
  Fill<RecForm>(form, rows, std::move(close));
}

}  // namespace tess
