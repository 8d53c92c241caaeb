#include "services/FcmStandIn.h"

#include "engine/Prefs.h"
#include "services/DecimalInt.h"

namespace tess {

void FcmStandIn::StartSdk(const Record& args) {
  int code = platform::ComplianceStandIn::kPass;
  if (const Record* set = args.Find("code")) code = DecimalInt::Parse(*set).value_or(code);
  if (engine::Prefs::Instance().HasKey(kCodeKey)) code = engine::Prefs::Instance().GetInt(kCodeKey, code);
  std::weak_ptr<MainThreadQueue> queue = queue_;
  sdk_ = std::make_unique<platform::ComplianceStandIn>(
      [queue](std::function<void()> call) {
        if (auto alive = queue.lock()) alive->Post(std::move(call));
      },
      code);
}

platform::ComplianceStandIn& FcmStandIn::sdk() {
  if (!sdk_) StartSdk(Record());
  return *sdk_;
}

}  // namespace tess
