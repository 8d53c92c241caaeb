#pragma once
// Every roll of the game: uniform ints and floats, and weighted picks over any collection (table
// rows, ids, map entries). All draw from the one RandomSource, so tests can seed or script them.
//
// A chance of p percent is `Random(0, 100) < p`; a rate in ten-thousandths is
// `Random(0, 10000) < rate`.
//
// A weighted pick calls the weight callback exactly once per item, in collection order, before
// it rolls; so callbacks that count or log see every item even when nothing can win.

#include "foundation/RandomSource.h"
#include "foundation/WeightEvent.h"

#include <cstdint>
#include <limits>
#include <ranges>
#include <type_traits>
#include <vector>

namespace tess {

// Containers whose items can be referred to while the pick runs.
template <typename C>
concept PickCollection = std::ranges::forward_range<const C&> &&
                         std::is_lvalue_reference_v<std::ranges::range_reference_t<const C&>>;

class CommonTool {
 public:
  // Uniform in [min, max); min when max <= min.
  static int Random(int min, int max);
  // Uniform in [min, max], both ends included.
  static float Random(float min, float max);

  // The weighted pick; the item type's empty value (nullptr, 0, a default pair) when no item has
  // a positive weight.
  template <PickCollection C>
  static std::ranges::range_value_t<C> RandomItem(
      const C& items, const WeightEvent<std::ranges::range_value_t<C>>& calcer);

  // Up to `count` distinct items, drawn by weight without replacement, in draw order.
  template <PickCollection C>
  static std::vector<std::ranges::range_value_t<C>> RandomItems(
      const C& items, int count, const WeightEvent<std::ranges::range_value_t<C>>& calcer);

  // A date packed as the decimal number yyyymmdd, and back.
  static int TimeToInt(int year, int month, int day);
  static void IntToTime(int time, int& year, int& month, int& day);

 private:
  template <typename T>
  struct Weighted {
    const T* item;
    int weight;
  };

  template <typename T, typename C>
  static std::vector<Weighted<T>> Keep(const C& items, const WeightEvent<T>& calcer,
                                       std::int64_t& sum);
  // The index of the kept item a roll in [0, sum) lands on.
  template <typename T>
  static std::size_t Walk(const std::vector<Weighted<T>>& kept, std::int64_t sum);
  // A roll in [0, sum); through the int roll whenever the sum fits, so scripts see one roll kind.
  static std::int64_t Roll(std::int64_t sum);
};

template <typename T, typename C>
std::vector<CommonTool::Weighted<T>> CommonTool::Keep(const C& items, const WeightEvent<T>& calcer,
                                                      std::int64_t& sum) {
  std::vector<Weighted<T>> kept;
  if constexpr (std::ranges::sized_range<const C&>) kept.reserve(std::ranges::size(items));
  sum = 0;
  for (const T& item : items) {
    const int weight = calcer(item);
    if (weight <= 0) continue;
    kept.push_back({&item, weight});
    sum += weight;
  }
  return kept;
}

template <typename T>
std::size_t CommonTool::Walk(const std::vector<Weighted<T>>& kept, std::int64_t sum) {
  std::int64_t r = Roll(sum);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (r < kept[i].weight) return i;
    r -= kept[i].weight;
  }
  return kept.size() - 1;  // unreachable while the roll stays below the sum
}

template <PickCollection C>
std::ranges::range_value_t<C> CommonTool::RandomItem(
    const C& items, const WeightEvent<std::ranges::range_value_t<C>>& calcer) {
  using T = std::ranges::range_value_t<C>;
  std::int64_t sum = 0;
  const auto kept = Keep<T>(items, calcer, sum);
  if (sum == 0) return T{};
  return *kept[Walk(kept, sum)].item;
}

template <PickCollection C>
std::vector<std::ranges::range_value_t<C>> CommonTool::RandomItems(
    const C& items, int count, const WeightEvent<std::ranges::range_value_t<C>>& calcer) {
  using T = std::ranges::range_value_t<C>;
  std::vector<T> result;
  std::int64_t sum = 0;
  auto kept = Keep<T>(items, calcer, sum);
  while (sum > 0 && static_cast<int>(result.size()) < count) {
    const std::size_t hit = Walk(kept, sum);
    result.push_back(*kept[hit].item);
    sum -= kept[hit].weight;
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(hit));
  }
  return result;
}

}  // namespace tess
