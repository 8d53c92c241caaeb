#pragma once
// "FamilyMateF": a wife proposed for a man of the family.

#include "flow/FamilyMateHandler.h"

namespace tess {

class FamilyMateFHandler : public FamilyMateHandler {
 public:
  explicit FamilyMateFHandler(StageManager& stage) : FamilyMateHandler(stage, "FamilyMateF", true) {}
};

}  // namespace tess
