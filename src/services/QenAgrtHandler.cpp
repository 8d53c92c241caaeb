/*
 * Holds the flow at the user agreement until the stored flag says it was accepted. Init keeps the
 * settings key and the two addresses, and Call either completes at once or hands the addresses and
 * the agree action to the form. Agree then closes the form, stores the flag and completes.
 */
#include "services/QenAgrtHandler.h"

#include "engine/Prefs.h"
#include "services/AgrtForm.h"
#include "services/HandlerRegistry.h"
#include "services/PlatGeneric.h"
#include "services/ServForm.h"

namespace tess {

SDK_HANDLER(QenAgrtHandler);

void QenAgrtHandler::Init(const Record& args) {
  const auto save = RequireArg(args, "save");
  const auto priv = RequireArg(args, "priv");
  const auto serv = RequireArg(args, "serv");
  if (!save || !priv || !serv) return;
  save_key_ = *save;
  priv_url_ = *priv;
  serv_url_ = *serv;
  Back();
}

void QenAgrtHandler::Call() {
  // Only the value 1 counts as agreed.
  if (engine::Prefs::Instance().GetInt(save_key_) == 1) {
    Back();
    return;
  }
  agrt_form_ = ServForm::Open("AgrtForm");
  if (agrt_form_.Get() == nullptr) {
    Back();
    return;
  }
  if (auto* form = agrt_form_.Get()->GetComponent<AgrtForm>()) {
    form->AppendUrl("privacy", PrivUrl());
    form->AppendUrl("service", ServUrl());
    form->SetAgree([this] { Agree(); });
  }
}

void QenAgrtHandler::Agree() {
  ServForm::Close(agrt_form_);
  auto& prefs = engine::Prefs::Instance();
  // Stored and saved ahead of Back, so the flag is already kept when the flow moves on.
  prefs.SetInt(save_key_, 1);
  prefs.Save();
  Back();
}

void QenAgrtHandler::Refuse() { PlatGeneric::ExitApp(); }

}  // namespace tess
