// What the chronicle of a long life costs: refilling it with 5,000 notes (a resumed life), one
// more note, and a frame while it scrolls. Only the lines in sight have objects, so the frame
// must not grow with the notes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ReportUI.h"

namespace {

using engine::GameObject;

const engine::TempDataFolder benchFolder{true};

struct Chronicle {
  Chronicle() {
    engine::Log::SetQuiet(true);
    engine::Engine::ResetInstance();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>()->FitRoot();
    const auto path = std::filesystem::path(TESS_ASSET_DIR).parent_path() / "tests" / "fixtures" / "ui" / "Report.json";
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    GameObject* object = GameObject::Instantiate(*engine::Layout::Parse(text, "Report"), canvas);
    report = object->GetComponent<tess::ReportUI>();
    scroll = object->GetComponent<engine::ui::ScrollRect>();
    engine::Engine::Instance().Step(1.0 / 60);
  }
  ~Chronicle() { engine::Engine::ResetInstance(); }

  tess::ReportUI* report = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
};

std::vector<std::string> Notes(int n) {
  std::vector<std::string> notes;
  for (int i = 0; i < n; ++i) {
    notes.push_back(i % 7 == 0 ? "【" + std::to_string(i / 7) + "年】"
                               : "诸侯南诏兴兵攻打诸侯南越，南越得胜，四邻侧目，第" + std::to_string(i) + "条。");
  }
  return notes;
}

void BM_ChronicleRefill(benchmark::State& state) {
  Chronicle chronicle;
  const auto notes = Notes(static_cast<int>(state.range(0)));
  for (auto _ : state) chronicle.report->Show(notes);
  state.counters["objects"] = static_cast<double>(chronicle.report->Cells().size());
}
BENCHMARK(BM_ChronicleRefill)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ChronicleAddNote(benchmark::State& state) {
  Chronicle chronicle;
  chronicle.report->Show(Notes(static_cast<int>(state.range(0))));
  for (auto _ : state) chronicle.report->Add("【新年】你忆起了河边摸鱼。");
}
BENCHMARK(BM_ChronicleAddNote)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One engine frame with the view moved a little: layout, the scroll notice, placing the lines.
void BM_ChronicleScrollFrame(benchmark::State& state) {
  Chronicle chronicle;
  chronicle.report->Show(Notes(static_cast<int>(state.range(0))));
  float y = 0.5f;
  for (auto _ : state) {
    y = y > 0.6f ? 0.5f : y + 0.0005f;
    chronicle.scroll->SetVerticalNormalizedPosition(y);
    engine::Engine::Instance().Step(1.0 / 60);
  }
  state.counters["objects"] = static_cast<double>(chronicle.report->Cells().size());
}
BENCHMARK(BM_ChronicleScrollFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
