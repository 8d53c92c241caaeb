// What the player waits for in configuration: the nine start-up tables (spread over nine frames
// of the load scene) and a story's 57 tables (one call when the main scene starts), next to the
// codec's raw parse of the same bytes. Besides the shipped data, a synthetic story of 300 rows per
// table stands in for a full one.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "config/ConfManager.h"
#include "engine/Resources.h"
#include "foundation/JsonText.h"
#include "foundation/Record.h"

namespace tess {
namespace {

constexpr int kSyntheticRows = 300;

std::vector<std::string> Paths(const std::vector<ConfTable>& tables, const std::string& folder) {
  std::vector<std::string> paths;
  for (const ConfTable& table : tables)
    paths.push_back("Config/" + folder + std::string(table.name));
  return paths;
}

std::vector<std::string> Texts(const std::vector<std::string>& paths) {
  std::vector<std::string> texts;
  for (const std::string& path : paths) texts.push_back(engine::Resources::LoadText(path));
  return texts;
}

std::int64_t Bytes(const std::vector<std::string>& texts) {
  std::int64_t bytes = 0;
  for (const std::string& text : texts) bytes += static_cast<std::int64_t>(text.size());
  return bytes;
}

// A temporary asset folder with the shipped start-up tables and story 1 pointing at "Synth",
// whose tables hold made-up rows of every member.
class SyntheticAssets {
 public:
  SyntheticAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "conf-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    const auto config = root_ / "Config";
    std::filesystem::create_directories(config / "Synth");
    Write(config / "story_item.json", R"([{"id": 1, "conf": "Synth"}])");
    for (const ConfTable& table : ConfManager::StoryTables()) {
      Record rows = Record::NewArray();
      for (int i = 0; i < kSyntheticRows; ++i) rows.Add(table.sample(i));
      Write(config / "Synth" / (std::string(table.name) + ".json"),
            JsonText::Write(rows).value_or("[]"));
    }
  }
  ~SyntheticAssets() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path root_;
};

// Time per load is the benchmark's own column (ms); this adds the throughput over the tables'
// bytes.
void Report(benchmark::State& state, std::int64_t bytes) {
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_LoadStartupTables(benchmark::State& state) {
  engine::Resources::SetRoot({});
  const auto bytes = Bytes(Texts(Paths(ConfManager::StartupTables(), "")));
  for (auto _ : state) {
    ConfManager::ResetInstance();
    ConfManager::Instance().LoadStartup();
    benchmark::DoNotOptimize(ConfManager::Instance().LangInfos.size());
  }
  Report(state, bytes);
}
BENCHMARK(BM_LoadStartupTables)->Unit(benchmark::kMillisecond);

void BM_ParseStartupTables(benchmark::State& state) {
  engine::Resources::SetRoot({});
  const auto texts = Texts(Paths(ConfManager::StartupTables(), ""));
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(JsonText::Parse(text));
  }
  Report(state, Bytes(texts));
}
BENCHMARK(BM_ParseStartupTables)->Unit(benchmark::kMillisecond);

void BM_LoadDefaultStory(benchmark::State& state) {
  engine::Resources::SetRoot({});
  ConfManager::ResetInstance();
  auto& conf = ConfManager::Instance();
  conf.LoadStartup();
  const int story = conf.GetConstInt("DefaultStartStory");
  const auto bytes =
      Bytes(Texts(Paths(ConfManager::StoryTables(), conf.StoryItems.at(story)->conf + "/")));
  for (auto _ : state) conf.LoadStory(story);
  Report(state, bytes);
}
BENCHMARK(BM_LoadDefaultStory)->Unit(benchmark::kMillisecond);

void BM_LoadSyntheticStory(benchmark::State& state) {
  const SyntheticAssets assets;
  engine::Resources::SetRoot(assets.root());
  ConfManager::ResetInstance();
  auto& conf = ConfManager::Instance();
  conf.LoadStartupStep(5);  // story_item
  const auto bytes = Bytes(Texts(Paths(ConfManager::StoryTables(), "Synth/")));
  for (auto _ : state) conf.LoadStory(1);
  Report(state, bytes);
  state.counters["rows"] = static_cast<double>(kSyntheticRows * ConfManager::StoryTables().size());
  engine::Resources::SetRoot({});
}
BENCHMARK(BM_LoadSyntheticStory)->Unit(benchmark::kMillisecond);

void BM_ParseSyntheticStory(benchmark::State& state) {
  const SyntheticAssets assets;
  engine::Resources::SetRoot(assets.root());
  const auto texts = Texts(Paths(ConfManager::StoryTables(), "Synth/"));
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(JsonText::Parse(text));
  }
  Report(state, Bytes(texts));
  engine::Resources::SetRoot({});
}
BENCHMARK(BM_ParseSyntheticStory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
