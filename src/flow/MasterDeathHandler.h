#pragma once
// The end of a life: the result panel, which owns the rest of it (this event is never finished).

#include "flow/BasicHandler.h"
#include "ui/FormControl.h"

namespace tess {

class MasterDeathHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  FormControl& ResultPanel();
};

}  // namespace tess
