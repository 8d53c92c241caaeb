#pragma once
// WeightObject: a configuration row with a list of weights ("weight") and their sum.

#include <vector>

#include "foundation/Record.h"

namespace tess {

class WeightObject {
 public:
  WeightObject() = default;
  explicit WeightObject(const Record& row);

  std::vector<int> weights;
  int total_weight = 0;
};

}  // namespace tess
