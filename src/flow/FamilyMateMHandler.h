#pragma once
// "FamilyMateM": a husband proposed for a woman of the family.

#include "flow/FamilyMateHandler.h"

namespace tess {

class FamilyMateMHandler : public FamilyMateHandler {
 public:
  explicit FamilyMateMHandler(StageManager& stage) : FamilyMateHandler(stage, "FamilyMateM", false) {}
};

}  // namespace tess
