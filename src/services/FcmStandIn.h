#pragma once
// What both anti-addiction handlers share on the desktop: the SDK stand-in, whose answers are
// handed to the main thread and run from this component's frame. The answer code is the
// platform's pass unless the "fcm" configuration's optional "code" or the stored setting
// "SDK.FcmCode" (which wins) names another one.

#include <memory>

#include "platform/ComplianceStandIn.h"
#include "services/FcmHandler.h"
#include "services/MainThreadQueue.h"

namespace tess {

class FcmStandIn : public FcmHandler {
 public:
  static constexpr const char* kCodeKey = "SDK.FcmCode";

  platform::ComplianceStandIn& sdk();

 protected:
  // Makes the stand-in with the configured answer code.
  void StartSdk(const Record& args);
  void Update() override { queue_->Drain(); }

 private:
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  std::unique_ptr<platform::ComplianceStandIn> sdk_;
};

}  // namespace tess
