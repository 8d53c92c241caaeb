#include "services/LinkForm.h"

#include "engine/ComponentRegistry.h"
#include "services/FormButton.h"
#include "services/FormRows.h"
#include "services/LinkPage.h"

namespace tess {

ENGINE_COMPONENT(LinkForm);

void LinkForm::SetClose(std::function<void()> action) { FormButton::SetOnly(CloseBtn.Get(), std::move(action)); }

void LinkForm::ShowData(const std::vector<LinkData>& rows) {
  std::vector<const LinkData*> shown;
  for (const LinkData& row : rows) shown.push_back(&row);
  FormRows::Show<LinkPage, LinkData>(ListPanel.Get(), shown);
}

void LinkForm::Fields(engine::FieldList<LinkForm>& f) {
  f.Add("CloseBtn", &LinkForm::CloseBtn);
  f.Add("ListPanel", &LinkForm::ListPanel);
}

}  // namespace tess
