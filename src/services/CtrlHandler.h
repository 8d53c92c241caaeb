#pragma once
// The channel switches and addresses from the maker's server.

#include "services/CtrlData.h"
#include "services/NetHandler.h"

namespace tess {

class CtrlHandler : public NetHandler {
 public:
  void Call() override { Back(); }

  const CtrlData& GetCtrlData() const { return ctrl_data_; }

 protected:
  CtrlData ctrl_data_;
};

}  // namespace tess
