/*
 * Runs the compliance check and turns its result codes into actions. Init reads three arguments
 * and starts the SDK; Call builds the user from the open id and a stored stamp, then starts the
 * check. The answer arrives in OnCompliance, which completes the service, exits the app or calls
 * again.
 */
#include "services/TapFcmHandler.h"

#include <chrono>

#include "engine/Prefs.h"
#include "engine/Ref.h"
#include "services/ChnlControl.h"
#include "services/HandlerRegistry.h"
#include "services/LogTool.h"
#include "services/PlatGeneric.h"

namespace tess {

SDK_HANDLER(TapFcmHandler);

void TapFcmHandler::Init(const Record& args) {
  const auto key = RequireArg(args, "key");
  const auto token = RequireArg(args, "token");
  const auto save = RequireArg(args, "save");
  // The arguments are all read before this test, so one run logs each missing one.
  if (!key || !token || !save) return;
  key_ = *key;
  token_ = *token;
  save_ = *save;
  InitSDK(args);
}

void TapFcmHandler::InitSDK(const Record& args) {
  StartSdk(args);
  platform::ComplianceSettings settings;
  settings.clientId = key_;
  settings.clientToken = token_;
  settings.showSwitchAccount = true;
  settings.useAgeRange = false;
  sdk().Init(settings);
  Back();
}

void TapFcmHandler::Call() {
  auto& prefs = engine::Prefs::Instance();
  std::string stamp;
  // Reusing the stored stamp keeps the user the same from one start to the next.
  if (prefs.HasKey(save_)) {
    stamp = prefs.GetString(save_);
  } else {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    prefs.SetString(save_, stamp);
    prefs.Save();
  }
  const std::string open_id = chnl_ctrl() != nullptr ? chnl_ctrl()->OpenID() : "";
  // The callback holds a Ref, not this, so an answer that finds the handler destroyed is dropped.
  engine::Ref<TapFcmHandler> self(this);
  sdk().Check(open_id + "_" + stamp, [self](int code, const std::string& message) {
    if (TapFcmHandler* handler = self.Get()) handler->OnCompliance(code, message);
  });
}

void TapFcmHandler::OnCompliance(int code, const std::string& message) {
  switch (code) {
    case 500:
      complianced_ = true;
      Back();
      break;
    case 1000:
    case 1100:
    case 9002:
      PlatGeneric::ExitApp();
      break;
    // Without the key, Call() makes a new stamp. The stored completion is untouched and fires once
    // the repeated check gives 500.
    case 1001:
      engine::Prefs::Instance().DeleteKey(save_);
      Call();
      break;
    // Other codes are only logged, and the completion stays pending.
    default:
      break;
  }
  LogTool::Norm("TapFcm code: {0} error Message: {1}", code, message);
}

}  // namespace tess
