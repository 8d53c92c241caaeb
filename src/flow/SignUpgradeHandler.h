#pragma once
// The rise in title, offered once the merit reaches the next title's cost.

#include "flow/BasicHandler.h"

namespace tess {

class SignUpgradeHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
