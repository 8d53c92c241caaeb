#pragma once
// The second platform's anti-addiction check, for the user "log" open id + "_" + the first-start
// stamp kept under the "save" argument. A switch of account makes a new stamp and checks again.

#include <string>

#include "services/FcmStandIn.h"

namespace tess {

class TapFcmHandler : public FcmStandIn {
 public:
  void Init(const Record& args) override;
  void Call() override;

  void OnCompliance(int code, const std::string& message);
  const std::string& token() const { return token_; }

 protected:
  virtual void InitSDK(const Record& args);

 private:
  std::string token_;
  std::string save_;
};

}  // namespace tess
