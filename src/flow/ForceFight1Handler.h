#pragma once
// "ForceFight1": the master's force attacks another.

#include "flow/ForceFightHandler.h"

namespace tess {

class ForceFight1Handler : public ForceFightHandler {
 public:
  explicit ForceFight1Handler(StageManager& stage) : ForceFightHandler(stage, "ForceFight1", true) {}

  // The master's death chance in a lost battle, in percent.
  int DeathRate() const;
};

}  // namespace tess
