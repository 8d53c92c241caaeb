#include "services/LinkPage.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "platform/Browser.h"
#include "services/PlatGeneric.h"
#include "services/RowIcon.h"

namespace tess {

ENGINE_COMPONENT(LinkPage);
ENGINE_ACTION(LinkPage, JumpClick);
ENGINE_ACTION(LinkPage, CopyClick);

void LinkPage::Init(const LinkData& row) {
  data = row;
  RowIcon::Show(*this, IconImage, row.Icon(), row.Image(), RowIcon::Failure::Note);
  if (auto* t = NameText.Get()) t->SetText(row.Name());
  if (auto* t = KeyText.Get()) t->SetText(row.Key());
  if (auto* o = JumpObj.Get()) o->SetActive(!row.Path().empty());
}

void LinkPage::JumpClick() {
  if (data) PlatGeneric::JumpApp(data->Path());
}

void LinkPage::CopyClick() {
  if (data) PlatGeneric::CopyText(data->Key());
}

void LinkPage::Fields(engine::FieldList<LinkPage>& f) {
  f.Add("NameText", &LinkPage::NameText);
  f.Add("KeyText", &LinkPage::KeyText);
  f.Add("IconImage", &LinkPage::IconImage);
  f.Add("JumpObj", &LinkPage::JumpObj);
}

}  // namespace tess
