#pragma once
// "LeaderDeath2": the ruler died and the master, the crown prince, succeeds to the throne.

#include <memory>

#include "flow/BasicHandler.h"

namespace tess {

class LeaderDeath2Handler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

  // The succession.
  void Actvty52Oprt();

 protected:
  void OnInit() override;
  bool OnHandle() override;

 private:
  std::shared_ptr<const FormInfo> _oprt_form;
};

}  // namespace tess
