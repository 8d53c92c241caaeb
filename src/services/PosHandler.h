#pragma once
// The player's position as the maker's server sees it.

#include "services/PosData.h"
#include "services/NetHandler.h"

namespace tess {

class PosHandler : public NetHandler {
 public:
  void Call() override { Back(); }

  const PosData& GetPosData() const { return pos_data_; }

 protected:
  PosData pos_data_;
};

}  // namespace tess
