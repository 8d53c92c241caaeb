#include "services/CredForm.h"

#include "engine/ComponentRegistry.h"
#include "services/FormButton.h"
#include "services/FormRows.h"
#include "services/CredPage.h"

namespace tess {

ENGINE_COMPONENT(CredForm);

void CredForm::SetClose(std::function<void()> action) { FormButton::SetOnly(CloseBtn.Get(), std::move(action)); }

void CredForm::ShowData(const std::vector<CredData>& rows) {
  std::vector<const CredData*> shown;
  for (const CredData& row : rows) shown.push_back(&row);
  FormRows::Show<CredPage, CredData>(ListPanel.Get(), shown);
}

void CredForm::Fields(engine::FieldList<CredForm>& f) {
  f.Add("CloseBtn", &CredForm::CloseBtn);
  f.Add("ListPanel", &CredForm::ListPanel);
}

}  // namespace tess
