// ForceSave of a whole life with every section changed: a family of 60 members, 20 forces and a
// chronicle of 2,000 notes, committed durably to the settings database.

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "storage/StorageData.h"
#include "storage/StorageInt.h"
#include "storage/StorageMgr.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tess::data {
namespace {

// Builds record trees shaped like the sections of a life, queues them in a StorageMgr and times
// the queueing together with ForceSave. The tables are made once, when BenchLife is constructed,
// and each is held by a BenchSection that hands it back whenever it is packed. In a round,
// QueueAll sets and saves three integers, then marks and saves the sections; the queued text is
// measured next, and ForceSave comes last.
class BenchSection : public StorageData {
 public:
  BenchSection(StorageMgr& store, std::string name, Record table)
      : StorageData(nullptr, store, std::move(name)), content(std::move(table)) {}
  void Init(const Record& table) override { content = table; }
  // Returns the held table as it stands, so no time goes into assembling records from model
  // objects.
  std::optional<Record> Pack() const override { return content; }
  Record content;
};

Record Member(int ident) {
  Record member = Record::NewObject();
  member.Set("ident", Record(ident));
  member.Set("fname", Record("FamilyName_3"));
  member.Set("lname", Record("GivenName_" + std::to_string(ident)));
  for (const char* field : {"relat", "sex", "born", "death", "face", "char", "look", "post",
                            "study", "repute", "money", "spouse", "father", "mother"}) {
    // All fourteen fields of a member get the same number, always below 97: ident 14 gives 98 % 97
    // = 1.
    member.Set(field, Record(ident * 7 % 97));
  }
  Record traits = Record::NewArray();
  // Ident 5 gets 10005, 20005, 30005 and 40005.
  for (int i = 0; i < 4; ++i) traits.Add(Record(10000 * (i + 1) + ident));
  member.Set("traits", traits);
  return member;
}

Record Force(int ident) {
  Record force = Record::NewObject();
  force.Set("ident", Record(ident));
  force.Set("name", Record("ForceName_" + std::to_string(ident)));
  Record props = Record::NewObject();
  // Both key and value are text: force 3 holds "12" under "2004".
  for (int i = 1; i <= 12; ++i) props.Set(std::to_string(2000 + i), Record(std::to_string(i * ident)));
  force.Set("props", props);
  Record regions = Record::NewArray();
  for (int i = 0; i < 8; ++i) regions.Add(Record(ident * 10 + i));
  force.Set("regions", regions);
  Record relats = Record::NewObject();
  // The force's own ident is among the keys and maps to "0"; force 5 holds "-3" under "2".
  for (int i = 1; i <= 20; ++i) relats.Set(std::to_string(i), Record(std::to_string(i - ident)));
  force.Set("relats", relats);
  return force;
}

// The name is both the key of the items and the choice of builder: "costars" makes members, and
// any other name makes forces. Items are keyed by text from "1" up to count.
Record Life(const std::string& member, int count) {
  Record table = Record::NewObject();
  Record items = Record::NewObject();
  for (int i = 1; i <= count; ++i) items.Set(std::to_string(i), member == "costars" ? Member(i) : Force(i));
  table.Set(member, items);
  return table;
}

Record Chronicle() {
  Record notes = Record::NewArray();
  for (int i = 0; i < 2000; ++i) notes.Add(Record("公元" + std::to_string(1000 + i) +
                                                  "年，家中添丁，父母甚喜，族人皆来道贺，宴饮三日方散。"));
  Record table = Record::NewObject();
  table.Set("notes", notes);
  return table;
}

Record Master() {
  Record table = Record::NewObject();
  Record props = Record::NewObject();
  for (int i = 1; i <= 60; ++i) props.Set(std::to_string(i), Record(std::to_string(i * 13)));
  table.Set("props", props);
  table.Set("fname", Record("FamilyName_3"));
  table.Set("lname", Record("GivenName_1"));
  return table;
}

// A temporary settings store and a slot with every section of a life.
class BenchLife {
 public:
  // The process id in the folder name keeps benchmarks running at the same time apart. The folder
  // is created and set as the override before Prefs is reset and the store is initialised, so keep
  // that order.
  BenchLife() : folder_(std::filesystem::temp_directory_path() /
                        ("tess-bench-save-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    engine::DataFolder::Override(folder_);
    engine::Prefs::ResetInstance();
    engine::Log::SetQuiet(true);
    store.Init(0, true);
    sections.push_back(std::make_unique<BenchSection>(store, "world", Life("forces", 20)));
    sections.push_back(std::make_unique<BenchSection>(store, "family", Life("costars", 60)));
    sections.push_back(std::make_unique<BenchSection>(store, "master", Master()));
    sections.push_back(std::make_unique<BenchSection>(store, "record", Chronicle()));
    sections.push_back(std::make_unique<BenchSection>(store, "Achievement", Record::NewObject()));
  }
  // Prefs is reset and the override cleared before the folder is removed. The error code overload
  // keeps a failed removal from throwing out of the destructor.
  ~BenchLife() {
    engine::Prefs::ResetInstance();
    engine::DataFolder::Override({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would remove the same folder a second time.
  BenchLife(const BenchLife&) = delete;
  BenchLife& operator=(const BenchLife&) = delete;

  // Every section changed and saved into the queue, as a year turn leaves the life.
  void QueueAll(int turn) {
    // The caller passes a higher turn each round, so year and born get a new value every time,
    // while story stays at 1.
    year.Init(turn);
    born.Init(turn);
    story.Init(1);
    year.Save();
    born.Save();
    story.Save();
    for (auto& section : sections) {
      section->Change();
      section->Save();
    }
  }
  std::size_t PendingBytes() const {
    std::size_t bytes = 0;
    for (const auto& unit : store.Pending()) {
      // Only units that hold a string add to the sum, by their length in bytes.
      if (const auto* text = std::get_if<std::string>(&unit.obj)) bytes += text->size();
    }
    return bytes;
  }

  // Declared ahead of the integers and sections, which are constructed with a reference to it, so
  // it is built before them and destroyed after them.
  StorageMgr store;

 private:
  std::filesystem::path folder_;
  StorageInt year{nullptr, store, "year"};
  StorageInt born{nullptr, store, "born"};
  StorageInt story{nullptr, store, "story"};
  std::vector<std::unique_ptr<BenchSection>> sections;
};

void BM_ForceSaveWholeLife(benchmark::State& state) {
  BenchLife life;
  int turn = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    life.QueueAll(++turn);
    bytes = life.PendingBytes();
    // A refused save marks the run as failed, so its time is not reported as a good result.
    if (!life.store.ForceSave()) state.SkipWithError("the settings store refused the save");
  }
  // This is the queue size of the last round, not a sum over rounds.
  state.counters["bytes_per_save"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ForceSaveWholeLife)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tess::data
