/*
 * Fetches the version data at Init and acts on it in Call, which completes at once or opens one of
 * two forms. The newest version met so far is kept under save_, which limits the optional form to
 * one showing per version. CloseForm completes the flow for that form only.
 */
#include "services/QenUpdHandler.h"

#include "app/Version.h"
#include "engine/Prefs.h"
#include "services/FupdForm.h"
#include "services/HandlerRegistry.h"
#include "services/NupdForm.h"
#include "services/ServForm.h"
#include "services/ServerAnswer.h"

namespace tess {

SDK_HANDLER(QenUpdHandler);

void QenUpdHandler::Awake() {
  save_.clear();
  upd_data_.reset();
}

void QenUpdHandler::Init(const Record& args) {
  const auto url = RequireArg(args, "url");
  const auto save = RequireArg(args, "save");
  if (!url || !save) return;
  url_ = *url;
  save_ = *save;
  Get(ServerAnswer::GameChnlQuery(url_, chnl_ctrl()));
}

void QenUpdHandler::Parse(const std::string& data) {
  const auto answer = ServerAnswer::Data(data, RecordKind::Object);
  if (!answer) return;
  if (auto parsed = UpdData::Parse(*answer, app::AppVersion())) upd_data_ = std::move(parsed);
}

void QenUpdHandler::Call() {
  // Without a usable answer by now, the check is passed over and does not hold the flow.
  if (!upd_data_) {
    Back();
    return;
  }
  auto& prefs = engine::Prefs::Instance();
  const std::string old = prefs.GetString(save_);
  const bool seen = old == upd_data_->VerNew();
  // Recorded before a form is chosen, so a version first met through the forced form also counts
  // as seen.
  if (!seen) {
    prefs.SetString(save_, upd_data_->VerNew());
    prefs.Save();
  }
  // Tested without regard to seen, so the forced form comes back on each start until the app is
  // updated.
  if (upd_data_->ForceUpd()) {
    use_form_ = ServForm::Open("FupdForm");
    if (use_form_.Get() == nullptr) Back();
    else if (auto* form = use_form_.Get()->GetComponent<FupdForm>()) form->ShowData(*upd_data_);
    return;  // the forced form holds the flow
  }
  if (!seen && upd_data_->NeedUpd()) {
    use_form_ = ServForm::Open("NupdForm");
    if (use_form_.Get() == nullptr) {
      Back();
    } else if (auto* form = use_form_.Get()->GetComponent<NupdForm>()) {
      form->SetClose([this] { CloseForm(); });
      form->ShowData(*upd_data_);
    }
    return;
  }
  Back();
}

void QenUpdHandler::CloseForm() {
  ServForm::Close(use_form_);
  Back();
}

}  // namespace tess
