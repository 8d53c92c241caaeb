#pragma once
// ConfManager: the process-wide store of the game's configuration. Nine start-up tables load one
// per frame while the load scene shows its loading text; a story's 57 tables load at once when
// the main scene starts. Everything else reads the indexes directly and the constants through
// GetConstInt / GetConstStr.
//
// Index shapes (ConfIndex.h): ConfMap<T> key -> record, ConfMap2<T> two levels, ConfGroups<T>
// key -> rows in file order, ConfGroups2<T> two levels of that, ConfList<T> rows in file order.
// Where a table fills two indexes, the map by id is named ...1s, the grouped one ...2s, and both
// hold the same record objects. A missing row read with .at() throws std::out_of_range.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfCheck.h"
#include "config/ConfIndex.h"
#include "config/ConfRecords.h"

namespace engine {
class Component;
class Routine;
}  // namespace engine

namespace tess {

class Record;
class ConfManager;

// One table the store loads: its resource name, whether a story load keeps what it holds, how its
// indexes are emptied, how one row is filed, the members its rows may carry, and a made-up row
// (ConfSample) for benchmarks and tools.
struct ConfTable {
  std::string_view name;
  bool merged = false;
  void (*clear)(ConfManager&) = nullptr;
  void (*file)(ConfManager&, const Record* row) = nullptr;
  std::vector<std::string_view> (*members)() = nullptr;
  Record (*sample)(int index) = nullptr;
};

class ConfManager {
 public:
  using OnConfLoad = std::function<void(const Record* row)>;

  static ConfManager& Instance();
  // Test seam: a fresh, empty store.
  static void ResetInstance();

  ConfManager() = default;
  ConfManager(const ConfManager&) = delete;
  ConfManager& operator=(const ConfManager&) = delete;

  // Starts the start-up load on the component: one table per frame, then end (may be empty) in
  // the tenth step. A missing or broken table is logged and loading goes on.
  void AsyncLoad(engine::Component& component, std::function<void()> end);
  // The nine start-up tables at once (tools and tests; the game uses AsyncLoad).
  void LoadStartup();
  // Empties and loads start-up table `step` (0 const_int ... 8 guest_level).
  void LoadStartupStep(int step);
  // The story's 57 tables at once; an unknown story id is logged and changes nothing.
  void LoadStory(int story);
  // Reads one table resource and hands each row to the handler: the element when it is an
  // object, nullptr for any other element. A missing resource or one that is not an array is
  // logged with its path; the handler is not called.
  void LoadConf(std::string_view path, const OnConfLoad& handler);

  int GetConstInt(std::string_view key) const;
  const std::string& GetConstStr(std::string_view key) const;

  // The template of a popup, none when the table lacks it (an error line names the key), so a
  // caller's guard shows nothing rather than a blank popup. Shared, so a handler may keep it
  // across a later story load.
  ConfPtr<FormInfo> FindForm(std::string_view key) const;
  // The same, never null: a missing key gives an empty template (logged the same way).
  ConfPtr<FormInfo> GetForm(std::string_view key) const;

  // A row that could not be filed: logged with the table path and row index, and kept here so
  // the data check can fail on it.
  void RowProblem(std::string_view what);
  // A row filed with a fault of one member (logged and kept the same way).
  void RowNote(std::string_view what);
  // Any load fault, logged and kept.
  void Report(std::string line);
  // "<table path> row <index>" of the row being read.
  std::string Where() const;
  // A reference of the row being read, checked when the story has loaded.
  void AddReference(ConfReference reference) { references_.push_back(std::move(reference)); }
  const std::vector<std::string>& Problems() const { return problems_; }
  void ClearProblems() { problems_.clear(); }

  static const std::vector<ConfTable>& StartupTables();
  static const std::vector<ConfTable>& StoryTables();

  TextMap<int> ConstInts;
  TextMap<std::string> ConstStrs;

  TextMap<ConfPtr<LangInfo>> LangInfos;
  TextMap<ConfPtr<FormInfo>> FormInfos;
  std::vector<std::string> PrefacInfos;
  ConfMap<StoryItem> StoryItems;
  ConfMap2<StoryBorn> StoryBorns;
  ConfMap<ColorItem> ColorItems;
  ConfMap<GuestLevel> GuestLevels;
  TextMap<std::string> MatchNames;
  ConfMap<FuncItem> FuncItems;
  ConfMap<MasterProp> MasterProps;
  ConfMap2<MasterSign> MasterSign1s;
  ConfGroups2<MasterSign> MasterSign2s;
  ConfGroups<MasterFlow> MasterFlows;
  ConfMap<MasterDeath> MasterDeaths;
  ConfMap<MasterScore> MasterScores;
  ConfMap<CostarRelat> CostarRelats;
  ConfMap<CostarOprt> CostarOprts;
  ConfMap<CostarRate> CostarRates;
  ConfGroups<FamilyInit> FamilyInits;
  ConfMap<FamilyProp> FamilyProps;
  ConfMap2<FamilyLevel> FamilyLevels;
  ConfMap<StudyItem> StudyItems;
  ConfGroups<StudyWork> StudyWorks;
  ConfMap<ProbeItem> ProbeItems;
  ConfMap<ActvtyItem> ActvtyItems;
  ConfGroups2<ActvtyFlow> ActvtyFlows;
  ConfMap2<ActvtyCalc> ActvtyCalcs;
  ConfMap<CareerLevel> CareerLevels;
  ConfMap<CareerItem> CareerItem1s;
  ConfMap2<CareerItem> CareerItem2s;
  ConfMap<CareerTask> CareerTask1s;
  ConfMap2<CareerTask> CareerTask2s;
  ConfMap<WorkItem> WorkItems;
  ConfMap<EstateItem> EstateItems;
  ConfMap2<EstateLevel> EstateLevels;
  ConfMap<FigureItem> FigureItem1s;
  ConfGroups<FigureItem> FigureItem2s;
  ConfGroups2<FigureName> FigureNames;
  ConfMap<FigureChar> FigureChars;
  ConfMap<FigureFace> FigureFaces;
  ConfMap<FigureTrait> FigureTraits;
  ConfMap<FigureOprt> FigureOprts;
  ConfMap<PalaceOprt> PalaceOprts;
  ConfMap2<PalaceOpt> PalaceOpts;
  ConfMap<ForceItem> ForceItems;
  ConfGroups2<ForceName> ForceNames;
  ConfMap<ForceProp> ForceProps;
  ConfMap<ForceLevel> ForceLevels;
  ConfMap<ForceOprt> ForceOprts;
  ConfMap<RegionItem> RegionItems;
  ConfMap<PolicyKind> PolicyKinds;
  ConfMap<PolicyItem> PolicyItem1s;
  ConfGroups<PolicyItem> PolicyItem2s;
  ConfMap<MemoryKind> MemoryKinds;
  ConfMap<MemoryItem> MemoryItem1s;
  ConfGroups<MemoryItem> MemoryItem2s;
  ConfMap<GoodsKind> GoodsKinds;
  ConfMap<GoodsItem> GoodsItem1s;
  ConfGroups<GoodsItem> GoodsItem2s;
  ConfGroups<EventHist> EventHists;
  ConfMap<EventItem> EventItems;
  ConfMap<EventWork> EventWork1s;
  ConfMap2<EventWork> EventWork2s;
  ConfMap<EventStudy> EventStudy1s;
  ConfMap2<EventStudy> EventStudy2s;
  ConfMap<EventActvty> EventActvty1s;
  ConfMap2<EventActvty> EventActvty2s;
  ConfGroups<EventOprt> EventOprts;
  ConfGroups<EventBack> EventBacks;
  ConfMap<RemarkItem> RemarkItem1s;
  ConfMap2<RemarkItem> RemarkItem2s;
  ConfMap<RewardItem> RewardItems;
  ConfList<AchiveItem> achiveItem;

 private:
  engine::Routine StartupRoutine(std::function<void()> end);
  void LoadTable(const ConfTable& table, std::string_view folder);

  std::string loading_path_;
  std::size_t loading_row_ = 0;
  std::vector<std::string> problems_;
  std::vector<ConfReference> references_;
};

}  // namespace tess
