/*
 * Supplies integer and float rolls from one shared source. A roll takes the next queued script
 * value of its kind if there is one, and otherwise draws from a generator that seeds itself from
 * the clock on first use. Scripted rolls are counted too, but do not advance the generator.
 */
#include "foundation/RandomSource.h"

#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

namespace tess {

namespace {

std::mt19937_64 Seeded(std::uint64_t seed) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  return std::mt19937_64(seq);
}

}  // namespace

RandomSource& RandomSource::Instance() {
  static RandomSource source;
  return source;
}

// Assigns over the static object, so references obtained from Instance stay valid.
void RandomSource::Reset() { Instance() = RandomSource(); }

void RandomSource::Seed(std::uint64_t seed) {
  _generator = Seeded(seed);
  _seeded = true;
}

void RandomSource::Script(std::initializer_list<std::int64_t> values) {
  Script(std::vector<std::int64_t>(values));
}

void RandomSource::Script(const std::vector<std::int64_t>& values) {
  _int_script.insert(_int_script.end(), values.begin(), values.end());
}

void RandomSource::ScriptFloats(std::initializer_list<float> values) {
  _float_script.insert(_float_script.end(), values.begin(), values.end());
}

void RandomSource::ClearScript() {
  _int_script.clear();
  _float_script.clear();
}

std::size_t RandomSource::Pending() const { return _int_script.size() + _float_script.size(); }

std::mt19937_64& RandomSource::Generator() {
  if (!_seeded) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    Seed(seed);
    // Logging the seed lets a run be repeated by passing it to Seed.
    engine::Log::Info("RandomSource: seed " + std::to_string(seed));
  }
  return _generator;
}

// Unbiased: draws that fall into the short last stretch of the 64-bit range are drawn again.
std::uint64_t RandomSource::Below(std::uint64_t bound) {
  // Unsigned wraparound makes this 2^64 mod bound. For bound 10 it is 6, so draws 0 to 5 are
  // repeated and the values left divide evenly among the ten remainders. The bound must not be 0,
  // which Next ensures.
  const std::uint64_t threshold = (0 - bound) % bound;
  std::uint64_t x = Generator()();
  while (x < threshold) x = Generator()();
  return x % bound;
}

std::int64_t RandomSource::Next(std::int64_t min, std::int64_t max) {
  // An empty or reversed range is neither counted nor takes a script value.
  if (max <= min) return min;
  ++_int_rolls;
  if (!_int_script.empty()) {
    const std::int64_t value = _int_script.front();
    _int_script.pop_front();
    if (value >= min && value < max) return value;
    engine::Log::Warning("RandomSource: scripted roll " + std::to_string(value) + " outside [" +
                         std::to_string(min) + ", " + std::to_string(max) + "), clamped");
    // The upper bound is exclusive: a scripted 12 for [0, 10) becomes 9.
    return std::clamp(value, min, max - 1);
  }
  // Unsigned arithmetic keeps wide ranges from overflowing; -5 to 5 gives a span of 10.
  const auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(span));
}

float RandomSource::NextFloat(float min, float max) {
  if (min == max) return min;
  ++_float_rolls;
  // Reversed bounds are accepted here, and both ends are inclusive.
  const float lo = std::min(min, max);
  const float hi = std::max(min, max);
  if (!_float_script.empty()) {
    const float value = _float_script.front();
    _float_script.pop_front();
    if (value >= lo && value <= hi) return value;
    engine::Log::Warning("RandomSource: scripted float roll " + std::to_string(value) +
                         " outside [" + std::to_string(lo) + ", " + std::to_string(hi) +
                         "], clamped");
    return std::clamp(value, lo, hi);
  }
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches both 0 and 1 exactly.
  constexpr float kSteps = static_cast<float>((1u << 24) - 1);
  const float unit = static_cast<float>(Generator()() >> 40) / kSteps;
  // The clamp catches rounding that could carry the result just past a bound.
  return std::clamp(min + (max - min) * unit, lo, hi);
}

}  // namespace tess
