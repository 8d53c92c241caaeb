/*
 * Connects the agreement form's buttons and links to their actions. Awake subscribes to the link
 * text, and a clicked name is looked up in urls only then, so addresses may be appended after
 * Awake.
 */
#include "services/AgrtForm.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "services/FormButton.h"
#include "platform/Browser.h"
#include "services/PlatGeneric.h"

namespace tess {

ENGINE_COMPONENT(AgrtForm);
ENGINE_ACTION(AgrtForm, RefuseClick);

void AgrtForm::Awake() {
  if (auto* link = HyperLink.Get()) {
    link->OnLinkClick.AddListener([this](const std::string& name) { OnLinkClick(name); });
  }
}

void AgrtForm::SetAgree(std::function<void()> action) { FormButton::SetOnly(AgreeBtn.Get(), std::move(action)); }

void AgrtForm::RefuseClick() { PlatGeneric::ExitApp(); }

void AgrtForm::OnLinkClick(const std::string& name) {
  const auto it = urls.find(name);
  // A name without an address is ignored; nothing opens.
  if (it != urls.end()) platform::Browser::Instance().Open(it->second);
}

void AgrtForm::Fields(engine::FieldList<AgrtForm>& f) {
  f.Add("AgreeBtn", &AgrtForm::AgreeBtn);
  f.Add("HyperLink", &AgrtForm::HyperLink);
}

}  // namespace tess
