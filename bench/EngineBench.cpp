// What the engine costs per frame and per build: stepping a busy scene, building row templates,
// routines waiting, and a settings Save.

#include <benchmark/benchmark.h>

#include "engine/ComponentRegistry.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Routine.h"

namespace {

const engine::TempDataFolder benchFolder{true};

class Spinner : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

class BenchRow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Icon;
  engine::Ref<engine::GameObject> Title;
  int Id = 0;
  static void Fields(engine::FieldList<BenchRow>& f) {
    f.Add("Icon", &BenchRow::Icon).Add("Title", &BenchRow::Title).Add("Id", &BenchRow::Id);
  }
};

ENGINE_COMPONENT(BenchRow);

struct FreshEngine {
  FreshEngine() { engine::Engine::ResetInstance(); }
  ~FreshEngine() { engine::Engine::ResetInstance(); }
};

// A frame of a scene with N active objects of one updating component each, and as many hidden.
void BM_StepFrame(benchmark::State& state) {
  const FreshEngine fresh;
  auto* root = engine::GameObject::Create("Root");
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject::Create("Active", root)->AddComponent<Spinner>();
    engine::GameObject::Create("Hidden", root)->SetActive(false);
  }
  auto& e = engine::Engine::Instance();
  for (auto _ : state) e.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepFrame)->Arg(100)->Arg(2000);

void BM_InstantiateRow(benchmark::State& state) {
  const FreshEngine fresh;
  const auto layout = engine::Layout::Parse(R"({ "name": "Row", "rect": { "anchors": "top-stretch", "size": [0, 80] },
    "components": [ { "type": "BenchRow", "Icon": "Icon", "Title": "Title/Text", "Id": 3 } ],
    "children": [ { "name": "Icon" }, { "name": "Title", "children": [ { "name": "Text" } ] } ] })", "bench row");
  auto* list = engine::GameObject::Create("List");
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::GameObject::Instantiate(*layout, list));
  }
}
BENCHMARK(BM_InstantiateRow);

engine::Routine Waiter() {
  const engine::WaitForSeconds wait{0.1f};
  for (;;) co_yield wait;
}

void BM_StepWithWaitingRoutines(benchmark::State& state) {
  const FreshEngine fresh;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Spinner>();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(Waiter());
  auto& e = engine::Engine::Instance();
  for (auto _ : state) e.Step(1.0 / 60);
}
BENCHMARK(BM_StepWithWaitingRoutines)->Arg(1000);

// A life's save: a few hundred changed keys of JSON-sized texts in one Save.
void BM_PrefsSave(benchmark::State& state) {
  engine::Prefs prefs(benchFolder.path() / "bench-prefs.db");
  const std::string section(4000, 'x');
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < state.range(0); ++i) prefs.SetString("0_section" + std::to_string(i), section + std::to_string(round));
    benchmark::DoNotOptimize(prefs.Save());
  }
}
BENCHMARK(BM_PrefsSave)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Every throw records its stack for error reports; this is what a throw and catch costs with it.
void BM_ThrowAndCatch(benchmark::State& state) {
  for (auto _ : state) {
    try {
      throw std::runtime_error("bench");
    } catch (const std::exception& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
}
BENCHMARK(BM_ThrowAndCatch);

}  // namespace
