// Weighted picks as the year turn makes them: a few hundred table rows behind shared pointers.
#include "foundation/CommonTool.h"
#include "foundation/ScopedRandom.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times picks that draw by weight from a list of shared rows, and a plain integer draw beside
// them. Each benchmark opens a ScopedRandom with its own fixed seed first, and the rows and the
// weight callback are made before the loop, so the timed part holds only the picks.
struct Row {
  int id;
  int weight;
};
using RowPtr = std::shared_ptr<const Row>;

std::vector<RowPtr> MakeRows(int n) {
  std::vector<RowPtr> rows;
  // Weights cycle from 0 to 6, so ids 0, 7, 14 and so on weigh 0, and id 13 weighs 6.
  for (int i = 0; i < n; ++i) rows.push_back(std::make_shared<const Row>(Row{i, i % 7}));
  return rows;
}

void BM_RandomItem(benchmark::State& state) {
  tess::ScopedRandom scope(1);
  const auto rows = MakeRows(static_cast<int>(state.range(0)));
  const tess::WeightEvent<RowPtr> weight = [](const RowPtr& row) { return row->weight; };
  for (auto _ : state) benchmark::DoNotOptimize(tess::CommonTool::RandomItem(rows, weight));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomItem)->Arg(50)->Arg(500)->Arg(5000);

void BM_RandomItems(benchmark::State& state) {
  tess::ScopedRandom scope(2);
  const auto rows = MakeRows(500);
  const tess::WeightEvent<RowPtr> weight = [](const RowPtr& row) { return row->weight; };
  for (auto _ : state) benchmark::DoNotOptimize(tess::CommonTool::RandomItems(rows, 10, weight));
}
BENCHMARK(BM_RandomItems);

void BM_RandomInt(benchmark::State& state) {
  tess::ScopedRandom scope(3);
  for (auto _ : state) benchmark::DoNotOptimize(tess::CommonTool::Random(0, 10000));
}
BENCHMARK(BM_RandomInt);

}  // namespace
