#pragma once
// "ForceFight2": another force attacks the master's.

#include "flow/ForceFightHandler.h"

namespace tess {

class ForceFight2Handler : public ForceFightHandler {
 public:
  explicit ForceFight2Handler(StageManager& stage) : ForceFightHandler(stage, "ForceFight2", false) {}
};

}  // namespace tess
