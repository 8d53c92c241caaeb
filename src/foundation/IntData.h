#pragma once
// IntData: a bounded observable int; Check, Change and Update keep it within [Min, Max].

#include <cstdint>

#include "foundation/RangeData.h"

namespace tess {

class IntData : public RangeData<int> {
 public:
  IntData(int value, int min, int max) : RangeData<int>(value, min, max) {}
};

}  // namespace tess
