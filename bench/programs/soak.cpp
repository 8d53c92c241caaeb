// Plays many lives of the default story with seeded randomness and prints how fast they go and
// what the lives looked like: ages at death, how many years saw each kind of event, how much the
// lives repeat themselves and one another, the rows no life reached, which forces fall, and what
// a careful player's choices are worth against a passive one's. Any error, broken invariant,
// failed reload or unrepeatable life is listed and makes the exit status 1.
//
//   build/soak [lives=1000] [first seed=1] [--turns]
//
// The lives are played twice over the same seeds: by a passive player, who only ends each year
// and takes every popup's first option it can pay for, and by a careful one, who also studies,
// works, does the tasks of the post and marries. Both read the history popups, so the world's
// history moves on. With --turns a third round plays the year turn alone, answering nothing.
// A settings store in a folder on disk is slow to commit: TMPDIR=/dev/shm makes a run fast.

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "life/DataManager.h"
#include "life/LifeSoak.h"

namespace {

using tess::ConfManager;
using tess::data::DataManager;
using tess::data::soak::LifeSoak;
using tess::data::soak::SoakPlayer;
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

double Share(int64_t part, int64_t whole) {
  return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

void PrintRun(const SoakReport& r, double seconds) {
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
    std::printf("  %9lld  %5.1f%%  %s\n", static_cast<long long>(years), Share(years, r.years),
                name.c_str());
  std::printf("\nlives in which a force had fallen by the master's death\n");
  for (const auto& [name, count] : r.fallen)
    std::printf("  %5d  %5.1f%%  %s\n", count, Share(count, r.lives), name.c_str());
}

// Distinct main events per life, years that repeat one the life had seen, and the share of
// events two lives of different births have in common (shared over all either saw).
void PrintRepeats(const SoakReport& r) {
  int64_t years = 0, repeats = 0, distinct = 0;
  std::vector<std::vector<int>> sets;
  for (const auto& mains : r.mains) {
    std::vector<int> seen(mains);
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    years += static_cast<int64_t>(mains.size());
    repeats += static_cast<int64_t>(mains.size() - seen.size());
    distinct += static_cast<int64_t>(seen.size());
    sets.push_back(std::move(seen));
  }
  double common = 0;
  int64_t pairs = 0;
  for (std::size_t a = 0; a < sets.size(); ++a)
    for (std::size_t b = a + 1; b < sets.size(); ++b) {
      if (r.births[a] == r.births[b]) continue;
      std::size_t both = 0;
      for (auto i = sets[a].begin(), j = sets[b].begin(); i != sets[a].end() && j != sets[b].end();)
        if (*i < *j)
          ++i;
        else if (*j < *i)
          ++j;
        else
          ++both, ++i, ++j;
      const std::size_t either = sets[a].size() + sets[b].size() - both;
      if (either > 0) common += static_cast<double>(both) / static_cast<double>(either), ++pairs;
    }
  std::printf(
      "\nmain events: %.1f distinct per life; %.1f%% of years repeat one the life had seen "
      "(goal <= 10%%); lives of different births share %.1f%% of their events (goal <= 40%%)\n",
      r.lives ? static_cast<double>(distinct) / r.lives : 0.0, Share(repeats, years),
      pairs ? 100.0 * common / static_cast<double>(pairs) : 0.0);
}

template <typename Table>
void Unreached(const SoakReport& r, const char* name, const Table& ids) {
  const auto found = r.reached.find(name);
  std::vector<int> never;
  for (const int id : ids)
    if (found == r.reached.end() || !found->second.contains(id)) never.push_back(id);
  std::printf("  %-12s %4zu of %4zu never reached", name, never.size(), ids.size());
  for (std::size_t i = 0; i < never.size() && i < 24; ++i) std::printf(" %d", never[i]);
  std::printf(never.size() > 24 ? " ...\n" : "\n");
}

template <typename Map>
std::vector<int> Keys(const Map& map) {
  std::vector<int> ids;
  for (const auto& [id, row] : map) ids.push_back(id);
  return ids;
}

void PrintUnreached(const SoakReport& r) {
  const auto& cm = ConfManager::Instance();
  std::printf("\nrows no life reached\n");
  std::vector<int> events = Keys(cm.EventItems);
  for (const auto& more : {Keys(cm.EventWork1s), Keys(cm.EventStudy1s), Keys(cm.EventActvty1s)})
    events.insert(events.end(), more.begin(), more.end());
  Unreached(r, "event", events);
  Unreached(r, "memory", Keys(cm.MemoryItem1s));
  Unreached(r, "figure", Keys(cm.FigureItem1s));
  Unreached(r, "post", Keys(cm.CareerItem1s));
  Unreached(r, "estate", Keys(cm.EstateItems));
  std::vector<int> hists;
  for (const auto& [year, rows] : cm.EventHists)
    for (const auto& row : rows) hists.push_back(row->id);
  Unreached(r, "history", hists);
  std::vector<int> achievements;
  for (const auto& row : cm.achiveItem) achievements.push_back(row->id);
  Unreached(r, "achievement", achievements);
}

void PrintScores(const char* who, const SoakReport& r) {
  const int64_t total = std::accumulate(r.scores.begin(), r.scores.end(), int64_t{0});
  const double lives = r.scores.empty() ? 1.0 : static_cast<double>(r.scores.size());
  std::vector<int> sorted(r.scores);
  std::sort(sorted.begin(), sorted.end());
  std::printf("  %-8s mean %7.0f  median %6d  memories %5.1f%% |", who,
              static_cast<double>(total) / lives, sorted.empty() ? 0 : sorted[sorted.size() / 2],
              Share(r.kind_points.contains(8) ? r.kind_points.at(8) : 0, total));
  for (const auto& [kind, points] : r.kind_points)
    std::printf(" %d:%.0f", kind, static_cast<double>(points) / lives);
  std::printf(" | at 40: %d alive, %d married, %d of them with a child (%.1f%%)", r.at_forty,
              r.married, r.with_child, Share(r.with_child, r.married));
  std::printf(" | %lld popups without a way out\n", static_cast<long long>(r.stuck));
  std::printf("           remarks:");
  const auto& cm = ConfManager::Instance();
  for (const auto& [id, lives] : r.remarks) {
    const auto row = cm.RemarkItem1s.find(id);
    std::printf(
        " %s %.0f%%",
        row != cm.RemarkItem1s.end() ? tess::LanguageTool::Get(row->second->name).c_str() : "?",
        Share(lives, static_cast<int64_t>(r.scores.size())));
  }
  std::printf("\n");
}

struct Run {
  SoakReport report;
  double seconds = 0;
};

Run Play(LifeSoak& soak, int lives, uint64_t first, const std::vector<int>& births, bool check) {
  Run run;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::pair<uint64_t, uint64_t>> digests;  // seed -> digest of every 50th life
  for (int i = 0; i < lives; ++i) {
    const uint64_t seed = first + static_cast<uint64_t>(i);
    const int born = births[static_cast<std::size_t>(i) % births.size()];
    const uint64_t digest = soak.Play(seed, born, true, run.report);
    if (check && i % 50 == 0) digests.emplace_back(seed, digest);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The same seed gives the same life, whether or not it was reloaded on the way.
  for (const auto& [seed, digest] : digests) {
    SoakReport again;
    const int born = births[static_cast<std::size_t>(seed - first) % births.size()];
    if (soak.Play(seed, born, false, again) != digest)
      run.report.faults.push_back("seed " + std::to_string(seed) + ": replayed differently");
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> numbers;
  bool turns = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--turns")
      turns = true;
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
  soak.SetHistory(true);
  soak.SetPlayer(std::make_shared<SoakPlayer>(SoakPlayer::Style::Passive));
  const Run passive = Play(soak, lives, first, births, true);
  std::printf("== passive player\n");
  PrintRun(passive.report, passive.seconds);
  PrintRepeats(passive.report);

  soak.SetPlayer(std::make_shared<SoakPlayer>(SoakPlayer::Style::Careful));
  const Run careful = Play(soak, lives, first, births, false);
  std::printf("\n== careful player\n");
  PrintRun(careful.report, careful.seconds);
  PrintRepeats(careful.report);
  SoakReport both = passive.report;
  for (const auto& [table, ids] : careful.report.reached)
    both.reached[table].insert(ids.begin(), ids.end());
  PrintUnreached(both);
  std::printf(
      "\nscore of a life (points per kind: 1 money 2 repute 3 impact 4 sign 5 post 6 studies "
      "7 estates 8 memories)\n");
  PrintScores("passive", passive.report);
  PrintScores("careful", careful.report);

  std::vector<std::string> faults = passive.report.faults;
  faults.insert(faults.end(), careful.report.faults.begin(), careful.report.faults.end());
  if (turns) {
    soak.SetHistory(false);
    soak.SetPlayer(nullptr);
    const Run alone = Play(soak, lives, first, births, true);
    std::printf("\n== the year turn alone\n");
    PrintRun(alone.report, alone.seconds);
    faults.insert(faults.end(), alone.report.faults.begin(), alone.report.faults.end());
  }
  if (!faults.empty()) {
    std::printf("\n%zu faults:\n", faults.size());
    for (const auto& f : faults) std::printf("  %s\n", f.c_str());
    return 1;
  }
  std::printf("\nno faults\n");
  return 0;
}
