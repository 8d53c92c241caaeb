/*
 * Shows one credits row and answers its two buttons. Init keeps a copy of the row, which SeekClick
 * and CopyClick use later; before Init there is no row and both do nothing.
 */
#include "services/CredPage.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "platform/Browser.h"
#include "services/PlatGeneric.h"

namespace tess {

ENGINE_COMPONENT(CredPage);
ENGINE_ACTION(CredPage, SeekClick);
ENGINE_ACTION(CredPage, CopyClick);

void CredPage::Init(const CredData& row) {
  data = row;
  // Each widget reference may be empty; that part of the row is then skipped.
  if (auto* t = NameText.Get()) t->SetText(row.Name());
  if (auto* t = ValText.Get()) t->SetText(row.Val());
  if (auto* o = SeekObj.Get()) o->SetActive(!row.Url().empty());
}

void CredPage::SeekClick() {
  if (data) platform::Browser::Instance().Open(data->Url());
}

void CredPage::CopyClick() {
  if (data) PlatGeneric::CopyText(data->Val());
}

void CredPage::Fields(engine::FieldList<CredPage>& f) {
  f.Add("NameText", &CredPage::NameText);
  f.Add("ValText", &CredPage::ValText);
  f.Add("SeekObj", &CredPage::SeekObj);
}

}  // namespace tess
