#pragma once
// The store-review request. Outside the phone's store there is nothing to ask, so Call only
// completes.

#include "services/CmtHandler.h"

namespace tess {

class AppleCmtHandler : public CmtHandler {
 public:
  void Init(const Record& args) override;
  void Call() override { Back(); }
};

}  // namespace tess
