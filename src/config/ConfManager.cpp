/*
 * Loads the JSON configuration tables into the manager's indexes and answers lookups on them. Each
 * table is described by a ConfTable holding its name, how to clear its indexes and how to file one
 * row. LoadTable combines that description with a path, and LoadConf parses the file and passes
 * its elements on one by one. Startup tables come first, since LoadStory finds its folder in the
 * story_item rows they file. Problems are logged and collected with the path and row being loaded,
 * and loading carries on.
 */
#include "config/ConfManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/ConfSample.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "foundation/DataCodeTool.h"
#include "foundation/JsonText.h"
#include "foundation/Record.h"

namespace tess {
namespace {

// Holds the single instance in a function-local static, built on first use, so Instance and
// ResetInstance work on the same pointer.
std::unique_ptr<ConfManager>& Slot() {
  static std::unique_ptr<ConfManager> instance;
  return instance;
}

// --- How a table files its rows -------------------------------------------------------------
// Each filer puts the one shared record of a row into one index; a table lists its filers.

template <auto Index, auto Key>
struct InMap {
  // A repeated key replaces the earlier record but keeps its place in the walking order, because
  // assigning to an existing entry of an ordered map does not move it.
  template <typename P>
  static void Put(ConfManager& c, const P& r) {
    (c.*Index).insert_or_assign((*r).*Key, r);
  }
  template <typename T>
  static void Keys(const T& r, std::vector<const void*>& keys) {
    // Addresses are collected rather than names: ConfCheck::Row compares them with the address of
    // each visited field to tell whether a misfit hit a key. They must therefore point into the
    // very record that is checked.
    keys.push_back(&(r.*Key));
  }
  static void Clear(ConfManager& c) { (c.*Index).clear(); }
};

// Files by two keys. The outer map entry is created on first use, and within it the last row with
// the same inner key wins.
template <auto Index, auto Outer, auto Inner>
struct InMap2 {
  template <typename P>
  static void Put(ConfManager& c, const P& r) {
    (c.*Index)[(*r).*Outer].insert_or_assign((*r).*Inner, r);
  }
  template <typename T>
  static void Keys(const T& r, std::vector<const void*>& keys) {
    keys.insert(keys.end(), {&(r.*Outer), &(r.*Inner)});
  }
  static void Clear(ConfManager& c) { (c.*Index).clear(); }
};

// Keeps every row that shares a key, in file order, where InMap would keep only the last.
template <auto Index, auto Key>
struct InGroup {
  template <typename P>
  static void Put(ConfManager& c, const P& r) {
    (c.*Index)[(*r).*Key].push_back(r);
  }
  template <typename T>
  static void Keys(const T& r, std::vector<const void*>& keys) {
    keys.push_back(&(r.*Key));
  }
  static void Clear(ConfManager& c) { (c.*Index).clear(); }
};

// Both levels are created on demand, so the first row of a new key pair starts its own list.
template <auto Index, auto Outer, auto Inner>
struct InGroup2 {
  template <typename P>
  static void Put(ConfManager& c, const P& r) {
    (c.*Index)[(*r).*Outer][(*r).*Inner].push_back(r);
  }
  template <typename T>
  static void Keys(const T& r, std::vector<const void*>& keys) {
    keys.insert(keys.end(), {&(r.*Outer), &(r.*Inner)});
  }
  static void Clear(ConfManager& c) { (c.*Index).clear(); }
};

// Keeps the rows as a plain list in file order, duplicates included.
template <auto Index>
struct InList {
  template <typename P>
  static void Put(ConfManager& c, const P& r) {
    (c.*Index).push_back(r);
  }
  // There is no index key, so a misfit in such a table is only noted and never keeps the row out.
  template <typename T>
  static void Keys(const T&, std::vector<const void*>&) {}
  static void Clear(ConfManager& c) { (c.*Index).clear(); }
};

// Wraps the record's member list in a plain function whose address fits the table description.
template <typename T>
std::vector<std::string_view> MembersOf() {
  return T::Members();
}

// Builds the description of a table whose rows are records of type T. Clearing and filing run over
// all filers from left to right, and every index receives the same shared record, so a row listed
// by id and by kind exists once in memory.
template <typename T, typename... Filers>
ConfTable Table(std::string_view name) {
  return ConfTable{name,
                   false,
                   [](ConfManager& c) { (Filers::Clear(c), ...); },
                   [](ConfManager& c, const Record* row) {
                     // The record is built before the check because the check needs its fields:
                     // their types choose the rule and their addresses identify the keys.
                     const ConfPtr<T> record = std::make_shared<const T>(row);
                     // An element that is no object is still filed, under key 0 where the fields
                     // are int keys. Only rows that are objects go through ConfCheck.
                     if (row == nullptr) {
                       c.RowNote("row is not an object; filed with every field at its default");
                     } else {
                       std::vector<const void*> keys;
                       (Filers::Keys(*record, keys), ...);
                       // Returning before any filer has run keeps a refused row out of all the
                       // indexes alike; otherwise its defaulted key could replace the real row 0.
                       if (!ConfCheck::Row(c, *row, *record, keys)) return;
                     }
                     (Filers::Put(c, record), ...);
                   },
                   &MembersOf<T>,
                   &ConfSample::Row<T>};
}

// Takes its table by value, so marking the copy leaves the original unmarked. The same constant
// tables thus clear at startup and merge in a story.
ConfTable Merged(ConfTable table) {
  table.merged = true;
  return table;
}

// --- Tables of key/value rows ----------------------------------------------------------------

std::optional<int> IntegerText(std::string_view text) {
  // Yields nothing unless TryParse accepts the text, which keeps an unreadable value distinct from
  // a real 0.
  int value = 0;
  if (!DataCodeTool::TryParse(text, value)) return std::nullopt;
  return value;
}

// The member's text, or nothing (with the row reported) when the row or the member is missing.
std::optional<std::string> NeedText(ConfManager& c, const Record* row, std::string_view member) {
  // A missing row, a missing member and an explicit null all end here with one report; the caller
  // just returns. An empty text is a value and passes.
  const Record* value = row != nullptr ? row->Find(member) : nullptr;
  if (value == nullptr || value->IsNull()) {
    c.RowProblem(row == nullptr ? "row is not an object"
                                : "no member \"" + std::string(member) + "\"");
    return std::nullopt;
  }
  return value->ToText();
}

std::vector<std::string_view> KeyValueMembers() { return {"key", "value"}; }
std::vector<std::string_view> InfoMembers() { return {"info"}; }

// The value is read through its text, so a number and a text holding one take the same path.
// Nothing is stored until both members have been read, so a failing row leaves an earlier value of
// its key in place.
void FileConstInt(ConfManager& c, const Record* row) {
  const auto key = NeedText(c, row, "key");
  if (!key) return;
  const auto text = NeedText(c, row, "value");
  if (!text) return;
  const auto value = IntegerText(*text);
  if (!value) {
    c.RowProblem("value \"" + *text + "\" of \"" + *key + "\" is not an integer");
    return;
  }
  c.ConstInts.insert_or_assign(*key, *value);
}

// Differs from FileConstInt in accepting any value as its text. A later row with the same key
// wins.
void FileConstStr(ConfManager& c, const Record* row) {
  const auto key = NeedText(c, row, "key");
  if (!key) return;
  auto value = NeedText(c, row, "value");
  if (!value) return;
  c.ConstStrs.insert_or_assign(*key, std::move(*value));
}

// Rows have no key here; the texts are appended in file order, and a row without "info" is
// reported and leaves no gap.
void FilePrefac(ConfManager& c, const Record* row) {
  if (auto info = NeedText(c, row, "info")) c.PrefacInfos.push_back(std::move(*info));
}

// Builds a sample row for the one table whose only member is "info"; index 4 gives "PrefacInfo_4".
Record InfoSample(int index) {
  Record row = Record::NewObject();
  row.Set("info", "PrefacInfo_" + std::to_string(index));
  return row;
}

// Written out by hand because its rows become plain key and value entries rather than records, so
// the generic Table cannot file them.
const ConfTable kConstInt{"const_int",
                          false,
                          [](ConfManager& c) { c.ConstInts.clear(); },
                          &FileConstInt,
                          &KeyValueMembers,
                          &ConfSample::KeyValue};
const ConfTable kConstStr{"const_str",
                          false,
                          [](ConfManager& c) { c.ConstStrs.clear(); },
                          &FileConstStr,
                          &KeyValueMembers,
                          &ConfSample::KeyValue};

// --- figure_name: names by set and sex, and the force name a family name leads to ------------

void FileFigureName(ConfManager& c, const Record* row) {
  // Follows the same steps as the generic filing, but by hand, because one row may go into two
  // lists and also feed MatchNames.
  const auto record = std::make_shared<const FigureName>(row);
  if (row == nullptr) {
    c.RowNote("row is not an object; filed with every field at its default");
  } else if (!ConfCheck::Row(c, *row, *record, {&record->index, &record->sex})) {
    return;
  }
  // Only 0 and 1 have a list, and a negative value means both. A row with sex 2 is reported and
  // dropped before it creates an entry for its index.
  if (record->sex > 1) {
    c.RowProblem("sex " + std::to_string(record->sex) + " is neither 1, 0 nor negative");
    return;
  }
  // A new index gets both lists at once, so later code finds 1 and 0 even if one stays empty. The
  // order of the two lines fixes the walking order: 1 before 0.
  auto found = c.FigureNames.find(record->index);
  if (found == c.FigureNames.end()) {
    ConfGroups<FigureName> both;
    both[1];
    both[0];
    found = c.FigureNames.insert({record->index, std::move(both)}).first;
  }
  // The ordered map's iterator gives only const access through second; value() is the way to
  // change the entry in place.
  auto& lists = found.value();
  // A row with sex -1 is shared by both lists, while one with sex 1 joins only the first.
  if (record->sex < 0) {
    lists[1].push_back(record);
    lists[0].push_back(record);
  } else {
    lists[record->sex].push_back(record);
  }
  // The link depends on the name alone, not on index or sex, so the last row with that name and a
  // force name decides.
  if (!record->force_name.empty()) c.MatchNames.insert_or_assign(record->name, record->force_name);
}

using C = ConfManager;

}  // namespace

ConfManager& ConfManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<ConfManager>();
  return *slot;
}

// Replaces the manager with an empty one. The old one is destroyed, so references obtained from
// Instance() earlier must not be used afterwards; records still held through a ConfPtr live on.
void ConfManager::ResetInstance() { Slot() = std::make_unique<ConfManager>(); }

// The position in this list is the step number used by LoadStartupStep. The list is built once, on
// the first call, and the routine and LoadStartup both take their length from it.
const std::vector<ConfTable>& ConfManager::StartupTables() {
  static const std::vector<ConfTable> tables{
      kConstInt,
      kConstStr,
      Table<LangInfo, InMap<&C::LangInfos, &LangInfo::key>>("lang_info"),
      Table<FormInfo, InMap<&C::FormInfos, &FormInfo::key>>("form_info"),
      ConfTable{"prefac_info", false, [](ConfManager& c) { c.PrefacInfos.clear(); }, &FilePrefac,
                &InfoMembers, &InfoSample},
      Table<StoryItem, InMap<&C::StoryItems, &StoryItem::id>>("story_item"),
      Table<StoryBorn, InMap2<&C::StoryBorns, &StoryBorn::sid, &StoryBorn::id>>("story_born"),
      Table<ColorItem, InMap<&C::ColorItems, &ColorItem::id>>("color_item"),
      Table<GuestLevel, InMap<&C::GuestLevels, &GuestLevel::level>>("guest_level"),
  };
  return tables;
}

// The first three tables are merged: a story adds to the startup constants and forms and overrides
// those with the same key. The others are cleared before each load. Tables with several filers
// offer one set of records under different keys, such as events by id and again by the work they
// belong to.
const std::vector<ConfTable>& ConfManager::StoryTables() {
  static const std::vector<ConfTable> tables{
      Merged(kConstInt),
      Merged(kConstStr),
      Merged(Table<FormInfo, InMap<&C::FormInfos, &FormInfo::key>>("form_info")),
      Table<FuncItem, InMap<&C::FuncItems, &FuncItem::id>>("func_item"),
      Table<MasterProp, InMap<&C::MasterProps, &MasterProp::id>>("master_prop"),
      Table<MasterSign, InMap2<&C::MasterSign1s, &MasterSign::force_lv, &MasterSign::id>,
            InGroup2<&C::MasterSign2s, &MasterSign::force_lv, &MasterSign::level>>("master_sign"),
      Table<MasterFlow, InGroup<&C::MasterFlows, &MasterFlow::key>>("master_flow"),
      Table<MasterDeath, InMap<&C::MasterDeaths, &MasterDeath::kind>>("master_death"),
      Table<MasterScore, InMap<&C::MasterScores, &MasterScore::kind>>("master_score"),
      Table<CostarRelat, InMap<&C::CostarRelats, &CostarRelat::id>>("costar_relat"),
      Table<CostarOprt, InMap<&C::CostarOprts, &CostarOprt::id>>("costar_oprt"),
      Table<CostarRate, InMap<&C::CostarRates, &CostarRate::age>>("costar_rate"),
      Table<FamilyInit, InGroup<&C::FamilyInits, &FamilyInit::kind>>("family_init"),
      Table<FamilyProp, InMap<&C::FamilyProps, &FamilyProp::id>>("family_prop"),
      Table<FamilyLevel, InMap2<&C::FamilyLevels, &FamilyLevel::force_lv, &FamilyLevel::level>>(
          "family_level"),
      Table<StudyItem, InMap<&C::StudyItems, &StudyItem::id>>("study_item"),
      Table<StudyWork, InGroup<&C::StudyWorks, &StudyWork::id>>("study_work"),
      Table<ProbeItem, InMap<&C::ProbeItems, &ProbeItem::id>>("probe_item"),
      Table<ActvtyItem, InMap<&C::ActvtyItems, &ActvtyItem::id>>("actvty_item"),
      Table<ActvtyFlow, InGroup2<&C::ActvtyFlows, &ActvtyFlow::id, &ActvtyFlow::branch>>(
          "actvty_flow"),
      Table<ActvtyCalc, InMap2<&C::ActvtyCalcs, &ActvtyCalc::id, &ActvtyCalc::branch>>(
          "actvty_calc"),
      Table<CareerLevel, InMap<&C::CareerLevels, &CareerLevel::level>>("career_level"),
      Table<CareerItem, InMap<&C::CareerItem1s, &CareerItem::id>,
            InMap2<&C::CareerItem2s, &CareerItem::level, &CareerItem::id>>("career_item"),
      Table<CareerTask, InMap<&C::CareerTask1s, &CareerTask::id>,
            InMap2<&C::CareerTask2s, &CareerTask::post, &CareerTask::id>>("career_task"),
      Table<WorkItem, InMap<&C::WorkItems, &WorkItem::id>>("work_item"),
      Table<EstateItem, InMap<&C::EstateItems, &EstateItem::id>>("estate_item"),
      Table<EstateLevel, InMap2<&C::EstateLevels, &EstateLevel::eid, &EstateLevel::level>>(
          "estate_level"),
      Table<FigureItem, InMap<&C::FigureItem1s, &FigureItem::id>,
            InGroup<&C::FigureItem2s, &FigureItem::sex>>("figure_item"),
      ConfTable{"figure_name", false,
                [](ConfManager& c) {
                  // FileFigureName fills both indexes, so both are emptied together; otherwise
                  // force names of the previous story would outlive their rows.
                  c.FigureNames.clear();
                  c.MatchNames.clear();
                },
                &FileFigureName, &MembersOf<FigureName>, &ConfSample::Row<FigureName>},
      Table<FigureChar, InMap<&C::FigureChars, &FigureChar::level>>("figure_char"),
      Table<FigureFace, InMap<&C::FigureFaces, &FigureFace::level>>("figure_face"),
      Table<FigureTrait, InMap<&C::FigureTraits, &FigureTrait::id>>("figure_trait"),
      Table<FigureOprt, InMap<&C::FigureOprts, &FigureOprt::id>>("figure_oprt"),
      Table<PalaceOprt, InMap<&C::PalaceOprts, &PalaceOprt::id>>("palace_oprt"),
      Table<PalaceOpt, InMap2<&C::PalaceOpts, &PalaceOpt::oprt, &PalaceOpt::id>>("palace_opt"),
      Table<ForceItem, InMap<&C::ForceItems, &ForceItem::id>>("force_item"),
      Table<ForceName, InGroup2<&C::ForceNames, &ForceName::level, &ForceName::nature>>(
          "force_name"),
      Table<ForceProp, InMap<&C::ForceProps, &ForceProp::id>>("force_prop"),
      Table<ForceLevel, InMap<&C::ForceLevels, &ForceLevel::level>>("force_level"),
      Table<ForceOprt, InMap<&C::ForceOprts, &ForceOprt::id>>("force_oprt"),
      Table<RegionItem, InMap<&C::RegionItems, &RegionItem::id>>("region_item"),
      Table<PolicyKind, InMap<&C::PolicyKinds, &PolicyKind::kind>>("policy_kind"),
      Table<PolicyItem, InMap<&C::PolicyItem1s, &PolicyItem::id>,
            InGroup<&C::PolicyItem2s, &PolicyItem::kind>>("policy_item"),
      Table<MemoryKind, InMap<&C::MemoryKinds, &MemoryKind::kind>>("memory_kind"),
      Table<MemoryItem, InMap<&C::MemoryItem1s, &MemoryItem::id>,
            InGroup<&C::MemoryItem2s, &MemoryItem::kind>>("memory_item"),
      Table<GoodsKind, InMap<&C::GoodsKinds, &GoodsKind::kind>>("goods_kind"),
      Table<GoodsItem, InMap<&C::GoodsItem1s, &GoodsItem::id>,
            InGroup<&C::GoodsItem2s, &GoodsItem::kind>>("goods_item"),
      Table<EventHist, InGroup<&C::EventHists, &EventHist::year>>("event_hist"),
      Table<EventItem, InMap<&C::EventItems, &EventItem::id>>("event_item"),
      Table<EventWork, InMap<&C::EventWork1s, &EventWork::id>,
            InMap2<&C::EventWork2s, &EventWork::work_id, &EventWork::id>>("event_work"),
      Table<EventStudy, InMap<&C::EventStudy1s, &EventStudy::id>,
            InMap2<&C::EventStudy2s, &EventStudy::study_id, &EventStudy::id>>("event_study"),
      Table<EventActvty, InMap<&C::EventActvty1s, &EventActvty::id>,
            InMap2<&C::EventActvty2s, &EventActvty::actvty_id, &EventActvty::id>>("event_actvty"),
      Table<EventOprt, InGroup<&C::EventOprts, &EventOprt::event_id>>("event_oprt"),
      Table<EventBack, InGroup<&C::EventBacks, &EventBack::oprt_id>>("event_back"),
      Table<RemarkItem, InMap<&C::RemarkItem1s, &RemarkItem::id>,
            InMap2<&C::RemarkItem2s, &RemarkItem::kind, &RemarkItem::id>>("remark_item"),
      Table<RewardItem, InMap<&C::RewardItems, &RewardItem::id>>("reward_item"),
      Table<AchiveItem, InList<&C::achiveItem>>("achive_item"),
  };
  return tables;
}

// Spreads the startup load over frames on the component's coroutine; LoadStartup does the same
// work in one go.
void ConfManager::AsyncLoad(engine::Component& component, std::function<void()> end) {
  component.StartCoroutine(StartupRoutine(std::move(end)));
}

// The first table loads at once, then one per frame; `end` runs in the tenth step.
engine::Routine ConfManager::StartupRoutine(std::function<void()> end) {
  // Steps 0 to 8 load the nine tables with a yield after each, so the callback waits one more
  // resume after the last table. It is a by-value parameter and therefore lives in the coroutine's
  // own frame across the yields.
  for (int step = 0; step < static_cast<int>(StartupTables().size()); ++step) {
    LoadStartupStep(step);
    co_yield nullptr;
  }
  if (end) end();
}

void ConfManager::LoadStartup() {
  for (int step = 0; step < static_cast<int>(StartupTables().size()); ++step) LoadStartupStep(step);
}

// A step outside the list does nothing, so callers may count past the end.
void ConfManager::LoadStartupStep(int step) {
  const auto& tables = StartupTables();
  if (step < 0 || step >= static_cast<int>(tables.size())) return;
  LoadTable(tables[static_cast<std::size_t>(step)], "");
}

// Needs the startup tables, as the story's folder comes from story_item. An unknown story is
// logged and leaves the indexes as they were.
void ConfManager::LoadStory(int story) {
  const auto found = StoryItems.find(story);
  if (found == StoryItems.end()) {
    engine::Log::Error("ConfManager: no story " + std::to_string(story) +
                       " in story_item; nothing loaded");
    return;
  }
  // With conf "Story1" the folder becomes "Story1/", and event_oprt is read from
  // "Config/Story1/event_oprt".
  const std::string folder = found->second->conf + "/";
  // The notes are emptied before loading, so ones left by an earlier load are not checked against
  // this story. They are checked only after the last table, when forward references can be
  // resolved, and then dropped.
  references_.clear();
  for (const ConfTable& table : StoryTables()) LoadTable(table, folder);
  ConfCheck::References(*this, references_);
  references_.clear();
}

// Clearing happens before the file is read, so an unmerged table whose file is missing or
// unreadable ends up empty rather than keeping old rows.
void ConfManager::LoadTable(const ConfTable& table, std::string_view folder) {
  if (!table.merged) table.clear(*this);
  std::string path = "Config/";
  path.append(folder).append(table.name);
  // The lambda holds the table by reference, which is enough because LoadConf calls it only before
  // returning.
  LoadConf(path, [this, &table](const Record* row) { table.file(*this, row); });
}

// Passes each element of a JSON array to the handler. A missing file and a file that is no array
// are reported with different words, and the handler is not called for either.
void ConfManager::LoadConf(std::string_view path, const OnConfLoad& handler) {
  // Path and row number are kept as members because the filers and ConfCheck learn their position
  // only through Where().
  loading_path_ = path;
  loading_row_ = 0;
  const bool exists = engine::Resources::Exists(path);
  std::optional<Record> parsed;
  if (exists) parsed = JsonText::Parse(engine::Resources::LoadText(path));
  if (!parsed || !parsed->IsArray()) {
    const std::string why = !exists ? "is missing" : "is not a JSON array";
    engine::Log::Error("ConfManager: table " + std::string(path) + " " + why);
    problems_.push_back(std::string(path) + " " + why);
    return;
  }
  for (const Record& element : parsed->Array()->Items()) {
    // The pointer is into the parsed document, which ends with this call, so a handler must copy
    // what it keeps. An element that is no object arrives as null but still counts as a row, so
    // the numbers match positions in the file.
    handler(element.IsObject() ? &element : nullptr);
    ++loading_row_;
  }
  loading_path_.clear();
}

// For rows that are not filed: the line ends in "; skipped", and the caller has to return without
// filing.
void ConfManager::RowProblem(std::string_view what) { Report(Where() + ": " + std::string(what) + "; skipped"); }

// For rows that are filed despite the remark, hence without the "skipped" ending.
void ConfManager::RowNote(std::string_view what) { Report(Where() + ": " + std::string(what)); }

// The log line is written first because the text is then moved into the problem list.
void ConfManager::Report(std::string line) {
  engine::Log::Error("ConfManager: " + line);
  problems_.push_back(std::move(line));
}

// Rows count from 0, so "row 3" is the fourth element of the array.
std::string ConfManager::Where() const { return loading_path_ + " row " + std::to_string(loading_row_); }

// An unknown key gives 0 without a report, so a caller cannot tell it from a stored 0.
int ConfManager::GetConstInt(std::string_view key) const {
  const auto found = ConstInts.find(key);
  return found != ConstInts.end() ? found->second : 0;
}

// Returns a reference into ConstStrs, or to one shared empty text for an unknown key. Copy it if
// it must outlast a load, which may clear or overwrite the entry.
const std::string& ConfManager::GetConstStr(std::string_view key) const {
  static const std::string empty;
  const auto found = ConstStrs.find(key);
  return found != ConstStrs.end() ? found->second : empty;
}

// Logs a missing template and returns null, for callers that handle the absence themselves.
ConfPtr<FormInfo> ConfManager::FindForm(std::string_view key) const {
  const auto found = FormInfos.find(key);
  if (found == FormInfos.end() || !found->second) {
    engine::Log::Error("ConfManager: no popup template \"" + std::string(key) + "\" in form_info");
    return nullptr;
  }
  return found->second;
}

// Never returns null: a missing form is logged by FindForm and replaced by one shared default
// record, so callers can read fields without a test.
ConfPtr<FormInfo> ConfManager::GetForm(std::string_view key) const {
  static const ConfPtr<FormInfo> empty = std::make_shared<const FormInfo>();
  ConfPtr<FormInfo> form = FindForm(key);
  return form ? form : empty;
}

}  // namespace tess
