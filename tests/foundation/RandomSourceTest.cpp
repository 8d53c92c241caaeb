/*
 * Checks the shared random source: seeded sequences, scripted values that are handed out ahead of
 * generated ones, and the treatment of ranges. The source is a single instance, so most tests hold
 * a ScopedRandom while they draw, and the counters they read are expected to start from zero.
 */
#include "foundation/RandomSource.h"
#include "foundation/ScopedRandom.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace tess {
namespace {

std::vector<std::int64_t> Draw(int n, std::int64_t min, std::int64_t max) {
  std::vector<std::int64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(RandomSource::Instance().Next(min, max));
  return out;
}

TEST(RandomSource, SameSeedSameSequence) {
  ScopedRandom scope(7);
  const auto first = Draw(50, 0, 1000);
  // Seeding again inside the scope rewinds to the same state that ScopedRandom(7) set up.
  RandomSource::Instance().Seed(7);
  EXPECT_EQ(Draw(50, 0, 1000), first);
  RandomSource::Instance().Seed(8);
  EXPECT_NE(Draw(50, 0, 1000), first);
}

TEST(RandomSource, ScriptedValuesComeFirstInOrderThenTheGenerator) {
  ScopedRandom scope(1);
  auto& rnd = RandomSource::Instance();
  rnd.Script({3, 0});
  // A second Script call appends to the first, so the draws give 3, 0, 9.
  rnd.Script(std::vector<std::int64_t>{9});
  EXPECT_EQ(rnd.Pending(), 3u);
  EXPECT_EQ(Draw(3, 0, 10), (std::vector<std::int64_t>{3, 0, 9}));
  EXPECT_EQ(rnd.Pending(), 0u);
  const std::int64_t next = rnd.Next(0, 10);
  EXPECT_GE(next, 0);
  EXPECT_LT(next, 10);
  // Scripted draws count as rolls too: three scripted and one generated.
  EXPECT_EQ(rnd.Rolls(), 4u);
}

TEST(RandomSource, ScriptedValueOutsideTheRangeIsClampedAndLogged) {
  const TestEngine game;  // the warnings go to a private log
  const LogCapture log;
  ScopedRandom scope;
  auto& rnd = RandomSource::Instance();
  rnd.Script({10, -5});
  // The upper bound is exclusive for integers, so 10 is clamped to 9; for floats it is inclusive,
  // so 2.0 below becomes 1.0.
  EXPECT_EQ(rnd.Next(0, 10), 9);
  EXPECT_EQ(rnd.Next(0, 10), 0);
  rnd.ScriptFloats({2.0f});
  EXPECT_EQ(rnd.NextFloat(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(log.Count("outside"), 3u);
}

TEST(RandomSource, EmptyRangeGivesMinWithoutUsingTheScript) {
  ScopedRandom scope;
  auto& rnd = RandomSource::Instance();
  rnd.Script({4});
  // An empty or reversed integer range answers min, takes no roll and leaves the scripted 4 in the
  // queue.
  EXPECT_EQ(rnd.Next(5, 5), 5);
  EXPECT_EQ(rnd.Next(5, 2), 5);
  EXPECT_EQ(rnd.NextFloat(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(rnd.Rolls(), 0u);
  EXPECT_EQ(rnd.Pending(), 1u);
}

TEST(RandomSource, ResetForgetsScriptsAndCounts) {
  auto& rnd = RandomSource::Instance();
  rnd.Script({1, 2});
  rnd.ScriptFloats({0.5f});
  rnd.Next(0, 10);
  // One scripted integer and the scripted float are still unused here, and one roll has been
  // counted.
  RandomSource::Reset();
  EXPECT_EQ(rnd.Pending(), 0u);
  EXPECT_EQ(rnd.Rolls(), 0u);
}

TEST(RandomSource, WideRangesStayInside) {
  ScopedRandom scope(3);
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  // The width of this range does not fit in a signed 64-bit integer, so max - min computed that
  // way would overflow.
  for (const auto v : Draw(1000, lo, hi)) EXPECT_LT(v, hi);
  for (const auto v : Draw(1000, -3, -1)) {
    EXPECT_GE(v, -3);
    EXPECT_LT(v, -1);
  }
}

TEST(RandomSource, FloatsStayInsideEitherOrder) {
  ScopedRandom scope(4);
  auto& rnd = RandomSource::Instance();
  for (int i = 0; i < 1000; ++i) {
    const float a = rnd.NextFloat(-2.0f, 3.0f);
    EXPECT_GE(a, -2.0f);
    EXPECT_LE(a, 3.0f);
    const float b = rnd.NextFloat(3.0f, -2.0f);
    EXPECT_GE(b, -2.0f);
    EXPECT_LE(b, 3.0f);
  }
  // Two draws in each of 1000 rounds: unlike the integer form, reversed float bounds still make a
  // roll.
  EXPECT_EQ(rnd.FloatRolls(), 2000u);
}

}  // namespace
}  // namespace tess
