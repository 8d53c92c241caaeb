#pragma once
// The first platform's anti-addiction check: it passes, or a failure code from 2001 to 2005
// leaves the app; any other failure leaves the step open.

#include <string>

#include "services/FcmStandIn.h"

namespace tess {

class HykbFcmHandler : public FcmStandIn {
 public:
  void Init(const Record& args) override;
  void Call() override;

  void OnSucceed();
  void OnFailed(int code, const std::string& message);
};

}  // namespace tess
