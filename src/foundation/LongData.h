#pragma once
// LongData: a bounded observable std::int64_t; Check, Change and Update keep it within [Min, Max].

#include <cstdint>

#include "foundation/RangeData.h"

namespace tess {

class LongData : public RangeData<std::int64_t> {
 public:
  LongData(std::int64_t value, std::int64_t min, std::int64_t max) : RangeData<std::int64_t>(value, min, max) {}
};

}  // namespace tess
