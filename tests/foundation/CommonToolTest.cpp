#include "foundation/CommonTool.h"
#include "foundation/ScopedRandom.h"

#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tess {
namespace {

TEST(CommonToolRandom, IntRangeExcludesMaxAndReachesMin) {
  ScopedRandom scope(11);
  std::array<int, 4> seen{};
  for (int i = 0; i < 2000; ++i) {
    const int v = CommonTool::Random(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    ++seen[v - 3];
  }
  for (const int count : seen) EXPECT_GT(count, 400);
}

TEST(CommonToolRandom, EmptyIntRangeGivesMin) {
  ScopedRandom scope;
  const std::array<std::pair<int, int>, 4> cases{{{5, 5}, {5, 4}, {0, INT_MIN}, {INT_MAX, INT_MAX}}};
  for (const auto& [min, max] : cases) EXPECT_EQ(CommonTool::Random(min, max), min) << min << ", " << max;
  EXPECT_EQ(RandomSource::Instance().Rolls(), 0u);
}

TEST(CommonToolRandom, FullIntRangeStaysInside) {
  ScopedRandom scope(12);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(CommonTool::Random(INT_MIN, INT_MAX), INT_MAX);
}

TEST(CommonToolRandom, FloatIncludesBothEnds) {
  ScopedRandom scope;
  RandomSource::Instance().ScriptFloats({0.0f, 1.0f});
  EXPECT_EQ(CommonTool::Random(0.0f, 1.0f), 0.0f);
  EXPECT_EQ(CommonTool::Random(0.0f, 1.0f), 1.0f);
  RandomSource::Instance().Seed(13);
  for (int i = 0; i < 1000; ++i) {
    const float v = CommonTool::Random(0.25f, 0.75f);
    ASSERT_GE(v, 0.25f);
    ASSERT_LE(v, 0.75f);
  }
}

struct Row {
  int id;
  int weight;
};
using RowPtr = std::shared_ptr<const Row>;

int RowWeight(const RowPtr& row) { return row->weight; }

std::vector<RowPtr> Rows(std::initializer_list<int> weights) {
  std::vector<RowPtr> rows;
  int id = 1;
  for (const int w : weights) rows.push_back(std::make_shared<const Row>(Row{id++, w}));
  return rows;
}

// Each case scripts one roll and names the id that must win (0: nothing, and no roll made).
struct PickCase {
  std::initializer_list<int> weights;
  int roll;
  int winner;
};

TEST(CommonToolRandomItem, WalkFollowsCollectionOrder) {
  const PickCase cases[] = {
      {{1, 3}, 0, 1},          {{1, 3}, 1, 2},          {{1, 3}, 2, 2},
      {{1, 3}, 3, 2},          {{0, 0, 5, 0}, 0, 3},    {{0, 0, 5, 0}, 4, 3},
      {{-2, 4, 0, 1}, 3, 2},   {{-2, 4, 0, 1}, 4, 4},   {{0, -1, 0}, 0, 0},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    ScopedRandom scope;
    RandomSource::Instance().Script({c.roll});
    const RowPtr hit = CommonTool::RandomItem(Rows(c.weights), WeightEvent<RowPtr>(RowWeight));
    EXPECT_EQ(hit ? hit->id : 0, c.winner) << "roll " << c.roll;
    EXPECT_EQ(RandomSource::Instance().Rolls(), c.winner == 0 ? 0u : 1u);
  }
}

TEST(CommonToolRandomItem, OnlyPositiveWeightEverWins) {
  ScopedRandom scope(21);
  const auto rows = Rows({0, -3, 7, 0});
  for (int i = 0; i < 200; ++i) EXPECT_EQ(CommonTool::RandomItem(rows, WeightEvent<RowPtr>(RowWeight))->id, 3);
}

TEST(CommonToolRandomItem, CallsEachWeightOnceAndAllBeforeTheRoll) {
  const std::vector<int> cases[] = {{2, 0, 5, 1}, {0, 0, 0}};
  for (const auto& items : cases) {
    ScopedRandom scope(22);
    std::vector<int> calls;
    const int hit = CommonTool::RandomItem(items, [&](const int& item) {
      EXPECT_EQ(RandomSource::Instance().Rolls(), 0u);
      calls.push_back(item);
      return item;
    });
    EXPECT_EQ(calls, items);
    EXPECT_EQ(RandomSource::Instance().Rolls(), hit == 0 ? 0u : 1u);
  }
}

TEST(CommonToolRandomItem, EmptyValueOfEachItemType) {
  ScopedRandom scope;
  const auto none = [](const auto&) { return 0; };
  EXPECT_EQ(CommonTool::RandomItem(Rows({1, 2}), WeightEvent<RowPtr>(none)), nullptr);
  EXPECT_EQ(CommonTool::RandomItem(std::vector<int>{4, 5}, WeightEvent<int>(none)), 0);
  const tsl::ordered_map<int, int> map{{7, 70}, {8, 80}};
  EXPECT_EQ(CommonTool::RandomItem(map, WeightEvent<std::pair<int, int>>(none)), (std::pair<int, int>{}));
}

TEST(CommonToolRandomItem, MapEntriesPickedInInsertionOrder) {
  ScopedRandom scope;
  tsl::ordered_map<int, int> map;
  map[30] = 1;
  map[10] = 2;
  map[20] = 3;
  RandomSource::Instance().Script({0, 1, 3});
  const auto weight = [](const std::pair<int, int>& entry) { return entry.second; };
  EXPECT_EQ(CommonTool::RandomItem(map, weight).first, 30);
  EXPECT_EQ(CommonTool::RandomItem(map, weight).first, 10);
  EXPECT_EQ(CommonTool::RandomItem(map, weight).first, 20);
}

TEST(CommonToolRandomItem, WeightSumBeyondIntDoesNotOverflow) {
  ScopedRandom scope;
  const auto rows = Rows({INT_MAX, INT_MAX, INT_MAX});
  const std::int64_t rolls[] = {0, std::int64_t{INT_MAX} * 2 + 5, std::int64_t{INT_MAX} * 3 - 1};
  const int winners[] = {1, 3, 3};
  for (std::size_t i = 0; i < std::size(rolls); ++i) {
    RandomSource::Instance().Script({rolls[i]});
    EXPECT_EQ(CommonTool::RandomItem(rows, WeightEvent<RowPtr>(RowWeight))->id, winners[i]);
  }
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

TEST(CommonToolRandomItem, SeededPicksFollowTheWeights) {
  ScopedRandom scope(24);
  const std::vector<int> items{1, 3};
  int first = 0;
  constexpr int kRolls = 40000;
  for (int i = 0; i < kRolls; ++i) first += CommonTool::RandomItem(items, [](const int& w) { return w; }) == 1;
  EXPECT_NEAR(first, kRolls / 4, kRolls / 100);
}

// Scripted rolls name the draw order: each roll walks what is left.
struct DrawCase {
  std::initializer_list<int> weights;
  int count;
  std::initializer_list<std::int64_t> rolls;
  std::vector<int> ids;
};

TEST(CommonToolRandomItems, DrawsWithoutReplacementInDrawOrder) {
  const DrawCase cases[] = {
      {{1, 3, 2}, 3, {4, 0, 0}, {3, 1, 2}},   // 4 lands on id 3; then [1, 3]: 0 is id 1; then id 2
      {{1, 3, 2}, 2, {1, 0}, {2, 1}},
      {{1, 3, 2}, 10, {5, 3, 0}, {3, 2, 1}},  // count above the items: each once
      {{0, 4, -1, 2}, 10, {0, 0}, {2, 4}},    // only positive weights are drawn
      {{1, 3, 2}, 0, {}, {}},
      {{0, 0}, 3, {}, {}},
  };
  for (const auto& c : cases) {
    ScopedRandom scope;
    RandomSource::Instance().Script(c.rolls);
    std::vector<int> ids;
    for (const auto& row : CommonTool::RandomItems(Rows(c.weights), c.count, WeightEvent<RowPtr>(RowWeight)))
      ids.push_back(row->id);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
    EXPECT_EQ(RandomSource::Instance().Rolls(), c.rolls.size());
  }
}

TEST(CommonToolTime, PacksAndUnpacksDates) {
  struct Case {
    int year, month, day, packed;
  };
  const Case cases[] = {{2024, 5, 7, 20240507}, {1, 1, 1, 10101}, {0, 0, 0, 0}, {9999, 12, 31, 99991231}};
  for (const auto& c : cases) {
    EXPECT_EQ(CommonTool::TimeToInt(c.year, c.month, c.day), c.packed);
    int year = -1, month = -1, day = -1;
    CommonTool::IntToTime(c.packed, year, month, day);
    EXPECT_EQ((std::array<int, 3>{year, month, day}), (std::array<int, 3>{c.year, c.month, c.day}));
  }
  int year = 0, month = 0, day = 0;
  CommonTool::IntToTime(123456789, year, month, day);  // the year keeps four digits
  EXPECT_EQ((std::array<int, 3>{year, month, day}), (std::array<int, 3>{2345, 67, 89}));
}

}  // namespace
}  // namespace tess
