#pragma once
// "ForceInherit": the master's force has ended and a successor force took it over, the family
// with it. News only.

#include "flow/BasicHandler.h"

namespace tess {

class ForceInheritHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
