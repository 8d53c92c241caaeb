#pragma once
// "ForceDeath": the master's force has fallen and the family now serves the victor. The master
// dies for the fallen force, or lives on under the new one.

#include "flow/BasicHandler.h"

namespace tess {

class ForceDeathHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
