#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tess::data {

// Integer and float rules shared by the whole life model.
struct LifeMath {
  // Adds in 64 bits and clamps to [lo, hi]: the lower bound first, then the upper.
  static int AddClamp(int value, int delta, int lo, int hi) {
    return Clamp(static_cast<int64_t>(value) + delta, lo, hi);
  }

  static int Clamp(int64_t v, int lo, int hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return static_cast<int>(v);
  }

  // Truncating division where a zero divisor gives 0.
  static int Div(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return a == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -a;
    return a / b;
  }

  // A single-precision result turned back into an int: toward zero, saturating.
  static int Trunc(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
  }

  // Sum of ints kept in 64 bits and saturated to int at the end.
  static int Saturate(int64_t v) {
    return Clamp(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }
};

}  // namespace tess::data
