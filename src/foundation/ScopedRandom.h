#pragma once
// Resets the random source when built and again when destroyed, so one test's seed or script
// never leaks into the next test of the same process.

#include "foundation/RandomSource.h"

#include <cstdint>

namespace tess {

class ScopedRandom {
 public:
  ScopedRandom() { RandomSource::Reset(); }
  explicit ScopedRandom(std::uint64_t seed) {
    RandomSource::Reset();
    RandomSource::Instance().Seed(seed);
  }
  ~ScopedRandom() { RandomSource::Reset(); }
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace tess
