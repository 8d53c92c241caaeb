#include "services/FupdForm.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "platform/Browser.h"

namespace tess {

ENGINE_COMPONENT(FupdForm);
ENGINE_ACTION(FupdForm, UpdClick);

void FupdForm::ShowData(const UpdData& record) {
  data = record;
  if (auto* text = VerText.Get()) text->SetText("当前 " + record.VerNow() + "，最新 " + record.VerNew());
}

void FupdForm::UpdClick() {
  if (data) platform::Browser::Instance().Open(data->UpdUrl());
}

void FupdForm::Fields(engine::FieldList<FupdForm>& f) {
  f.Add("VerText", &FupdForm::VerText);
}

}  // namespace tess
