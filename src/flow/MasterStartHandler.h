#pragma once
// The opening story of a new life: the start flow's lines, revealed one by one.

#include "flow/BasicHandler.h"

namespace tess {

class MasterStartHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
