/*
 * Checks configuration rows in two stages. While tables load, the Misfit overloads compare a raw
 * value with the kind of field it fills, and Report turns a mismatch into a note or a skipped row.
 * The same pass collects references to other tables as notes stamped with their row. After the
 * story's tables are filed, References resolves those notes against the finished indexes, so a row
 * may name one that loads later.
 */
#include "config/ConfCheck.h"

#include <cmath>
#include <limits>
#include <set>

#include "config/ConfManager.h"
#include "config/LimitTool.h"
#include "foundation/DataCodeTool.h"
#include "foundation/Record.h"

namespace tess {
namespace {

// Caps the quoted value at 40 bytes plus "...", so one oversized member cannot flood the report
// line.
std::string Shown(const Record& value) {
  std::string text = value.ToText();
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  return text;
}

std::string Found(const Record& value) {
  if (value.IsArray()) return "an array";
  if (value.IsObject()) return "an object";
  if (value.IsBool()) return "a boolean";
  if (value.IsText()) return "text \"" + Shown(value) + "\"";
  return "the number " + Shown(value);
}

bool IsInt(const Record& value) {
  int parsed = 0;
  if (value.IsText()) return DataCodeTool::TryParse(value.ToText(), parsed);
  if (!value.IsNumber()) return false;
  const double number = value.AsDouble();
  return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

// The thousands of the key choose the table and the remainder is the row id. Key 1005 looks up
// family property 5, and key 305, without a row of its own among the master properties, stands for
// the level of estate 5.
bool KnownProperty(const ConfManager& conf, int key) {
  const int prop = key % 1000;
  switch (key / 1000) {
    case 0:
      // Beyond the master's table: 300 + estate id (its level), 400 + memory kind (how many).
      return conf.MasterProps.contains(prop) || (prop > 300 && prop < 400 && conf.EstateItems.contains(prop - 300)) ||
             (prop > 400 && conf.MemoryKinds.contains(prop - 400));
    case 1: return conf.FamilyProps.contains(prop);
    case 2: return conf.ForceProps.contains(prop);
    default: return false;
  }
}

// The event tables by the millions digit of an event id.
bool KnownEvent(const ConfManager& conf, int id) {
  // Integer division keeps everything above the millions: 2000013 gives 2 and is sought among the
  // work events, while 12000000 gives 12 and matches no table.
  switch (id / 1000000) {
    case 1: return conf.EventItems.contains(id);
    case 2: return conf.EventWork1s.contains(id);
    case 3: return conf.EventStudy1s.contains(id);
    case 4: return conf.EventActvty1s.contains(id);
    default: return false;
  }
}

// What is wrong with a limit, or "".
std::string LimitFault(const ConfManager& conf, const std::string& limit) {
  // The tests run from syntax to property to comparison, and the first failure is the one
  // reported. A limit "5#9#1" whose property 5 exists is refused for its comparison, as 9 lies
  // outside 1 to 8.
  int parts[3] = {};
  if (!LimitTool::Parse(limit, parts[0], parts[1], parts[2])) return "cannot be read";
  if (!KnownProperty(conf, parts[0])) return "names property " + std::to_string(parts[0]) + ", which has no row";
  if (parts[1] < 1 || parts[1] > 8) return "has no comparison " + std::to_string(parts[1]);
  return "";
}

}  // namespace

// The pointer parameter is unnamed and never read in these overloads; its type alone selects the
// rule for the field.
std::string ConfCheck::Misfit(const Record& value, const int*) { return IsInt(value) ? "" : Found(value); }

// Unlike for ints, a number of any size or fraction is accepted here; only text has to prove that
// it parses.
std::string ConfCheck::Misfit(const Record& value, const float*) {
  float parsed = 0;
  const bool fits = value.IsNumber() || (value.IsText() && DataCodeTool::TryParse(value.ToText(), parsed));
  return fits ? "" : Found(value);
}

std::string ConfCheck::Misfit(const Record& value, const std::string*) {
  return value.IsText() || value.IsNumber() ? "" : Found(value);
}

// Stops at the first bad element, so a list yields one report however many of its elements are
// wrong.
std::string ConfCheck::Misfit(const Record& value, const IntList*) {
  if (!value.IsArray()) return Found(value);
  for (const Record& item : *value.Array()) {
    if (!IsInt(item)) return "an array holding " + Found(item);
  }
  return "";
}

// A number in the list reads as its text; whether that is a limit is checked with the references.
std::string ConfCheck::Misfit(const Record& value, const LimitList*) {
  if (!value.IsArray()) return Found(value);
  for (const Record& item : *value.Array()) {
    if (!item.IsText() && !item.IsNumber()) return "an array holding " + Found(item);
  }
  return "";
}

// Member names are the map's keys, so both sides must be ints: {"5": 10} fits, {"a": 10} is
// faulted for its name and {"5": "x"} for its value.
std::string ConfCheck::Misfit(const Record& value, const IntMap*) {
  if (!value.IsObject()) return Found(value);
  for (const auto& [name, item] : *value.Object()) {
    int key = 0;
    if (!DataCodeTool::TryParse(name, key)) return "an object with the member \"" + name + "\"";
    if (!IsInt(item)) return "an object holding " + Found(item);
  }
  return "";
}

// An explicit null counts as a missing member. Neither is a misfit, so such a field keeps its
// default without a report, even when it is an index key.
const Record* ConfCheck::Member(const Record& row, std::string_view member) {
  const Record* value = row.Find(member);
  return value != nullptr && !value->IsNull() ? value : nullptr;
}

// An unreadable key goes through RowProblem, whose line says the row is skipped; any other member
// only gets a note, because the row is still filed.
void ConfCheck::Report(ConfManager& conf, std::string_view member, const std::string& found, bool key) {
  const std::string what = "member \"" + std::string(member) + "\" is " + found;
  if (key) {
    conf.RowProblem(what + ", not a key");
  } else {
    conf.RowNote(what + ", not of its kind; read by the record rule");
  }
}

// Where() is taken now because it describes the row being loaded, which has moved on by the time
// the notes are checked.
void ConfCheck::NoteLimits(ConfManager& conf, std::string_view member, const LimitList& limits) {
  for (const std::string& limit : limits) {
    conf.AddReference({ConfReference::Kind::Limit, conf.Where(), std::string(member), limit, 0});
  }
}

void ConfCheck::NoteIds(ConfManager& conf, const EventOprt& record) {
  conf.AddReference({ConfReference::Kind::Event, conf.Where(), "event_id", "", record.event_id});
}

void ConfCheck::NoteIds(ConfManager& conf, const EventBack& record) {
  conf.AddReference({ConfReference::Kind::Oprt, conf.Where(), "oprt_id", "", record.oprt_id});
  // 0 and ids of five million or more raise nothing by design.
  for (const auto& [id, weight] : record.next) {
    if (id > 0 && id < 5000000) conf.AddReference({ConfReference::Kind::Event, conf.Where(), "next", "", id});
  }
}

// EventOprts is grouped by event id, so the option ids are first gathered into a set; otherwise
// each option note would need a walk through every group.
void ConfCheck::References(ConfManager& conf, const std::vector<ConfReference>& notes) {
  std::set<int> oprts;
  for (const auto& [event, options] : conf.EventOprts) {
    for (const auto& option : options) oprts.insert(option->id);
  }
  // A note without a fault leaves the text empty and reports nothing. The stored position goes
  // straight to Report, since RowProblem would add the current loading position instead.
  for (const ConfReference& note : notes) {
    std::string fault;
    switch (note.kind) {
      case ConfReference::Kind::Limit: {
        const std::string why = LimitFault(conf, note.limit);
        if (!why.empty()) fault = "limit \"" + note.limit + "\" " + why;
        break;
      }
      case ConfReference::Kind::Event:
        if (!KnownEvent(conf, note.id)) fault = "event " + std::to_string(note.id) + " has no row";
        break;
      case ConfReference::Kind::Oprt:
        if (!oprts.contains(note.id)) fault = "option " + std::to_string(note.id) + " has no row in event_oprt";
        break;
    }
    if (!fault.empty()) conf.Report(note.where + ": \"" + note.member + "\": " + fault);
  }
}

}  // namespace tess
