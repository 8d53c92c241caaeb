/*
 * Fills one game row from its data and opens the game's address on a click.
 */
#include "services/RecPage.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "platform/Browser.h"
#include "services/PlatGeneric.h"
#include "services/RowIcon.h"

namespace tess {

ENGINE_COMPONENT(RecPage);
ENGINE_ACTION(RecPage, DownClick);

void RecPage::Init(const RecData& row) {
  // The copy shares its image with the row it came from, so an icon downloaded for this page is
  // kept for the next one.
  data = row;
  RowIcon::Show(*this, IconImage, row.Icon(), row.Image(), RowIcon::Failure::Error);
  if (auto* t = NameText.Get()) t->SetText(row.Name());
  if (auto* t = DescText.Get()) t->SetText(row.Desc());
}

void RecPage::DownClick() {
  // Before Init there is no data and a click does nothing.
  if (data) platform::Browser::Instance().Open(data->Url());
}

void RecPage::Fields(engine::FieldList<RecPage>& f) {
  f.Add("NameText", &RecPage::NameText);
  f.Add("DescText", &RecPage::DescText);
  f.Add("IconImage", &RecPage::IconImage);
}

}  // namespace tess
