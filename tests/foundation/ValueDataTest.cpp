/*
 * These tests pin how the observable number types bound their values and which writes notify
 * listeners. Each test builds a value, hooks a recorder to its change events through Watch, then
 * compares the recorded old and new pairs with the calls made. The silent writes matter as much as
 * the recorded ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "foundation/FloatData.h"
#include "foundation/IntData.h"
#include "foundation/LongData.h"
#include "foundation/ValueData.h"

namespace tess {
namespace {

// The lambda captures nothing because the list is static, so it may outlive the test's locals.
// There is one list per T: a second call with the same T empties the first list and then both
// events write to it. FloatData below is fine because it watches one int and one float event.
template <typename T>
std::vector<std::pair<T, T>>& Watch(ChangeEvent<T>& event) {
  static std::vector<std::pair<T, T>> seen;
  seen.clear();
  event.Add([](T old, T now) { seen.emplace_back(old, now); });
  return seen;
}

TEST(ValueData, UpdateRaisesOnlyOnChangeAndResetDropsListeners) {
  ValueData<int> data(3);
  auto& seen = Watch(data.OnValueChange);
  data.Update(3);
  data.Update(4);
  data.SetValue(9);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 4}}));
  data.Reset(1);
  data.Update(2);
  EXPECT_EQ(data.Value(), 2);
  EXPECT_EQ(seen.size(), 1u);
}

TEST(IntData, CheckChangeAndUpdateStayInBounds) {
  IntData data(5, 0, 10);
  auto& seen = Watch(data.OnValueChange);
  // Check asks whether the value plus the argument stays in range: 5 + 6 = 11 and 5 - 6 = -1 fail,
  // 5 + 5 = 10 passes.
  EXPECT_FALSE(data.Check(6));
  EXPECT_TRUE(data.Check(5));
  EXPECT_TRUE(data.Check(0));
  EXPECT_FALSE(data.Check(-6));
  // 5 + 7 is cut to 10. Change(1) at the bound still notifies with {10, 10}, while Change(0) is
  // silent.
  data.Change(7);
  data.Change(1);
  data.Change(0);
  EXPECT_EQ(data.Value(), 10);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 10}, {10, 10}}));
  seen.clear();
  data.Update(10);
  data.Update(-4);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 0}}));
  // A huge change saturates at the bound instead of wrapping around.
  data.Change(std::numeric_limits<int>::max());
  EXPECT_EQ(data.Value(), 10);
  EXPECT_FALSE(data.Check(std::numeric_limits<int>::max()));
}

TEST(LongData, WideValuesSaturate) {
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  LongData data(max - 1, 0, max);
  data.Change(max);
  EXPECT_EQ(data.Value(), max);
  EXPECT_FALSE(data.Check(2));
  data.Change(-max);
  EXPECT_EQ(data.Value(), 0);
}

TEST(FloatData, IntvFollowsTheWholePart) {
  FloatData data(1.5f, 0, 10);
  EXPECT_EQ(data.Intv(), 1);
  auto& intv = Watch(data.OnIntvChange);
  auto& value = Watch(data.OnValueChange);
  data.Change(0.4f);
  EXPECT_EQ(data.Intv(), 1);
  EXPECT_TRUE(intv.empty());
  data.Change(0.2f);
  EXPECT_EQ(intv, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(value.size(), 2u);
  EXPECT_TRUE(data.Check(0));
  // SetValue ignores the bounds and the listeners, and the whole part is cut toward zero: -3.7
  // gives -3, not -4.
  data.SetValue(-3.7f);
  EXPECT_EQ(data.Intv(), -3);
  EXPECT_EQ(intv.size(), 1u);
}

}  // namespace
}  // namespace tess
