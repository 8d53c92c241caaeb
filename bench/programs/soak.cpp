// Plays many lives of the default story through the year turn alone, with seeded randomness, and
// prints how fast they go and what the lives looked like: ages at death and how many years saw
// each kind of event. Any error, broken invariant, failed reload or unrepeatable life is listed
// and makes the exit status 1.
//
//   build/soak [lives=1000] [first seed=1] [--history]
//
// With --history the year's historical events are applied after each turn, as their popup does
// when the player reads it; without it the world moves by its forces alone.

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfManager.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "life/DataManager.h"
#include "life/LifeSoak.h"

namespace {

using tess::ConfManager;
using tess::data::DataManager;
using tess::data::soak::LifeSoak;
using tess::data::soak::SoakReport;

struct Folder {
  Folder() {
    path = std::filesystem::temp_directory_path() / ("tess-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    engine::DataFolder::Override(path);
    engine::Prefs::ResetInstance();
  }
  ~Folder() {
    DataManager::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::DataFolder::Override({});
    std::filesystem::remove_all(path);
  }
  std::filesystem::path path;
};

void Print(const SoakReport& r, double seconds) {
  std::printf("%d lives, %lld years, %lld reloads in %.1f s: %.1f lives/s, %.0f years/s\n", r.lives,
              static_cast<long long>(r.years), static_cast<long long>(r.reloads), seconds,
              r.lives / seconds, static_cast<double>(r.years) / seconds);
  std::printf("\nage at death   lives\n");
  for (std::size_t band = 0; band < r.death_ages.size(); ++band)
    if (r.death_ages[band] > 0)
      std::printf("  %3zu-%-3zu      %5d\n", band * 10, band * 10 + 9, r.death_ages[band]);
  std::vector<std::pair<std::string, int64_t>> kinds(r.kinds.begin(), r.kinds.end());
  std::sort(kinds.begin(), kinds.end(),
            [](const auto& a, const auto& b) { return a.second > b.second; });
  std::printf("\nyears with      share  kind\n");
  for (const auto& [name, years] : kinds)
    std::printf("  %9lld  %5.1f%%  %s\n", static_cast<long long>(years),
                r.years ? 100.0 * static_cast<double>(years) / static_cast<double>(r.years) : 0.0,
                name.c_str());
  std::printf("\nlives in which a force had fallen by the master's death\n");
  for (const auto& [name, count] : r.fallen) std::printf("  %5d  %s\n", count, name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> numbers;
  bool history = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--history")
      history = true;
    else
      numbers.push_back(arg);
  }
  const int lives = numbers.size() > 0 ? std::atoi(numbers[0].c_str()) : 1000;
  const uint64_t first = numbers.size() > 1 ? std::strtoull(numbers[1].c_str(), nullptr, 10) : 1;
  Folder folder;
  engine::Log::SetQuiet(true);
  auto& conf = ConfManager::Instance();
  conf.LoadStartup();
  conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
  DataManager::ResetInstance();
  const int slot = conf.GetConstInt("DefaultSaveIndex");
  std::vector<int> births;
  if (const auto it = conf.StoryBorns.find(conf.GetConstInt("DefaultStartStory"));
      it != conf.StoryBorns.end())
    for (const auto& [id, row] : it->second) births.push_back(id);
  if (births.empty()) {
    std::fprintf(stderr, "the default story has no births\n");
    return 1;
  }

  LifeSoak soak(slot);
  soak.SetHistory(history);
  SoakReport report;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::pair<uint64_t, uint64_t>> digests;  // seed -> digest of every 50th life
  for (int i = 0; i < lives; ++i) {
    const uint64_t seed = first + static_cast<uint64_t>(i);
    const int born = births[static_cast<std::size_t>(i) % births.size()];
    const uint64_t digest = soak.Play(seed, born, true, report);
    if (i % 50 == 0) digests.emplace_back(seed, digest);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // The same seed gives the same life, whether or not it was reloaded on the way.
  for (const auto& [seed, digest] : digests) {
    SoakReport again;
    const int born = births[static_cast<std::size_t>(seed - first) % births.size()];
    if (soak.Play(seed, born, false, again) != digest)
      report.faults.push_back("seed " + std::to_string(seed) + ": replayed differently");
  }

  Print(report, seconds);
  if (!report.faults.empty()) {
    std::printf("\n%zu faults:\n", report.faults.size());
    for (const auto& f : report.faults) std::printf("  %s\n", f.c_str());
    return 1;
  }
  std::printf("\nno faults\n");
  return 0;
}
