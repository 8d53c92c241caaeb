#include "services/HykbFcmHandler.h"

#include "engine/Ref.h"
#include "services/HandlerRegistry.h"
#include "services/LogTool.h"
#include "services/PlatGeneric.h"

namespace tess {

SDK_HANDLER(HykbFcmHandler);

void HykbFcmHandler::Init(const Record& args) {
  const auto key = RequireArg(args, "key");
  if (!key) return;
  key_ = *key;
  StartSdk(args);
  Back();
}

void HykbFcmHandler::Call() {
  platform::ComplianceSettings settings;
  settings.gameId = key_;
  settings.portrait = true;
  sdk().Init(settings);
  engine::Ref<HykbFcmHandler> self(this);
  sdk().Check(key_, [self](int code, const std::string& message) {
    HykbFcmHandler* handler = self.Get();
    if (handler == nullptr) return;
    if (code == platform::ComplianceStandIn::kPass) {
      handler->OnSucceed();
    } else {
      handler->OnFailed(code, message);
    }
  });
}

void HykbFcmHandler::OnSucceed() {
  complianced_ = true;
  Back();
}

void HykbFcmHandler::OnFailed(int code, const std::string& message) {
  LogTool::Norm("HykbFcm code: {0} error Message: {1}", code, message);
  if (code >= 2001 && code <= 2005) PlatGeneric::ExitApp();
}

}  // namespace tess
