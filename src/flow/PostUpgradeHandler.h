#pragma once
// The promotion to a post of the next career level, once the career score reaches its cost.

#include "flow/BasicHandler.h"

namespace tess {

class PostUpgradeHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
