#include "services/NupdForm.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "platform/Browser.h"
#include "services/FormButton.h"

namespace tess {

ENGINE_COMPONENT(NupdForm);
ENGINE_ACTION(NupdForm, UpdClick);

void NupdForm::SetClose(std::function<void()> action) { FormButton::SetOnly(CloseBtn.Get(), std::move(action)); }

void NupdForm::ShowData(const UpdData& record) {
  data = record;
  if (auto* text = VerText.Get()) text->SetText("当前 " + record.VerNow() + "，最新 " + record.VerNew());
}

void NupdForm::UpdClick() {
  if (data) platform::Browser::Instance().Open(data->UpdUrl());
}

void NupdForm::Fields(engine::FieldList<NupdForm>& f) {
  f.Add("CloseBtn", &NupdForm::CloseBtn);
  f.Add("VerText", &NupdForm::VerText);
}

}  // namespace tess
