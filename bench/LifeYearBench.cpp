// The year turn as a player meets it late in a life: the master at 60, a family of 60 members and
// a world of 20 forces, each year saved durably as the next-year button does.

#include "config/ConfManager.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/ScopedRandom.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tess::data {
namespace {

struct BenchWorld {
  BenchWorld() {
    folder =
        std::filesystem::temp_directory_path() / ("tess-life-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Log::SetQuiet(true);
    engine::DataFolder::Override(folder);
    engine::Prefs::ResetInstance();
    ConfManager::ResetInstance();
    ConfManager::Instance().LoadStartup();
    ConfManager::Instance().LoadStory(ConfManager::Instance().GetConstInt("DefaultStartStory"));
    DataManager::ResetInstance();
  }
  ~BenchWorld() {
    DataManager::ResetInstance();
    ConfManager::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::DataFolder::Override({});
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

// A life of the default story grown to the shape of the benchmark.
VeskData& LateLife() {
  auto& vesk = DataManager::Instance().VeskData();
  vesk.Create(0, 1, 3);
  auto& master = vesk.Master();
  master.birth = vesk.Year() - 60;
  master.props[50] = 200;
  auto& family = vesk.Family();
  for (int i = static_cast<int>(family.costars.size()); i < 60; ++i) {
    auto c = std::make_shared<CostarData>(&family);
    c->fname = family.fname;
    c->lname = "子安";
    c->sex = i % 2;
    c->birth = vesk.Year() - (i % 50);
    c->death = i % 9 == 0 ? vesk.Year() - 1 : -1;
    c->relat = 3 + i % 14;
    c->fchar = 1 + i % 5;
    c->face = 1 + i % 5;
    c->trait = i % 4 == 0 ? 10000 * (1 + i % 4) + 5 : -1;
    c->dirct = 1 + i % 8;
    c->point = static_cast<float>(i * 7);
    c->post = -1;
    c->spouse = i % 3 == 0 ? -1 : 0;
    family.AddCostar(c);
  }
  auto& world = vesk.World();
  const auto& items = ConfManager::Instance().ForceItems;
  for (int i = static_cast<int>(world.forces.size()); i < 20; ++i) {
    auto f = std::make_shared<ForceData>(&world);
    f->Init(*items.begin()->second);
    f->name = "新国" + std::to_string(i);
    world.AddForce(f);
  }
  vesk.Save();
  return vesk;
}

void BM_NextYearLateLife(benchmark::State& state) {
  BenchWorld env;
  ScopedRandom random(7);
  auto& vesk = LateLife();
  auto& master = vesk.Master();
  auto& notes = vesk.Record().notes;
  for (auto _ : state) {
    // Keep the life at the shape of the benchmark: 60 years old, a chronicle of a life that long.
    if (master.SoonAging() || notes.size() > 200) {
      state.PauseTiming();
      master.birth = vesk.Year() - 60;
      notes.resize(150);
      state.ResumeTiming();
    }
    vesk.NextYear();
  }
  state.counters["members"] = static_cast<double>(vesk.Family().costars.size());
  state.counters["forces"] = static_cast<double>(vesk.World().forces.size());
}
BENCHMARK(BM_NextYearLateLife)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Heap held by one such life (the model objects, not the configuration).
void BM_LifeMemory(benchmark::State& state) {
  BenchWorld env;
  ScopedRandom random(9);
  DataManager::Instance();
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DataManager::ResetInstance();
    const auto before = mallinfo2().uordblks;
    DataManager::Instance();
    LateLife();
    bytes = mallinfo2().uordblks - before;
    state.ResumeTiming();
  }
  state.counters["bytes_per_life"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LifeMemory)->Iterations(3);

}  // namespace
}  // namespace tess::data
