#pragma once
// The one generator behind every roll of the game (CommonTool::Random and the weighted picks).
//
// In play it is seeded once per process from the clock, at the first roll; the seed is logged so
// a strange life can be replayed. Tests and replays take it over:
//
//   tess::RandomSource::Instance().Seed(42);          // a fixed, repeatable sequence
//
//   auto& rnd = tess::RandomSource::Instance();
//   rnd.Script({3, 0, 57});     // the next integer rolls return 3, then 0, then 57
//   rnd.ScriptFloats({0.5f});   // the next float roll returns 0.5
//   ... run the code under test ...
//   EXPECT_EQ(rnd.Pending(), 0u);   // every scripted roll was used
//   EXPECT_EQ(rnd.Rolls(), 3u);     // and no other integer roll was made
//
//   tess::RandomSource::Reset();   // back to a clock seed and empty scripts
//
// Script appends to what is queued. Scripted values are taken in order, one per roll, before the
// generator is asked; once a queue is empty the rolls come from the generator again. Integer and
// float rolls have their own queues. A roll whose range is empty (max <= min) gives min and uses
// neither a scripted value nor the generator. A scripted value outside the roll's range is a
// mistake in the script: it is logged and clamped into the range, so callers that rely on the
// range stay sound.
//
// What to script for a weighted pick: it makes one integer roll in [0, sum of the positive
// weights) and walks the items in order, so a roll of 0 picks the first positive item, and with
// weights 1 and 3 any roll from 1 to 3 picks the second. A pick with nothing to win makes no roll.
//
// `ScopedRandom` (foundation/ScopedRandom.h) resets the source around a test.
//
// Main thread only, like the rest of the game.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

namespace tess {

class RandomSource {
 public:
  static RandomSource& Instance();
  // Forgets the seed and both scripts and starts counting rolls from zero.
  static void Reset();

  void Seed(std::uint64_t seed);
  void Script(std::initializer_list<std::int64_t> values);
  void Script(const std::vector<std::int64_t>& values);
  void ScriptFloats(std::initializer_list<float> values);
  void ClearScript();

  // Scripted values not yet used (integer and float queues together).
  std::size_t Pending() const;
  // Rolls made since the last Reset (rolls with an empty range do not count).
  std::size_t Rolls() const { return _int_rolls; }
  std::size_t FloatRolls() const { return _float_rolls; }

  // Uniform in [min, max); min when max <= min.
  std::int64_t Next(std::int64_t min, std::int64_t max);
  // Uniform in [min, max], both ends included; min when they are equal.
  float NextFloat(float min, float max);

 private:
  RandomSource() = default;
  std::mt19937_64& Generator();
  std::uint64_t Below(std::uint64_t bound);

  std::mt19937_64 _generator;
  bool _seeded = false;
  std::deque<std::int64_t> _int_script;
  std::deque<float> _float_script;
  std::size_t _int_rolls = 0;
  std::size_t _float_rolls = 0;
};

}  // namespace tess
