#pragma once
// ConfCheck: what a table load reports about its rows beyond filing them.
//   - a member of the wrong kind ("weight": "abc", "cost": [1]) is reported with table, row and
//     member once, and the field keeps the default the record rule gives it;
//   - a row whose index key ("id", "level", ...) is present but cannot be read is reported and
//     not filed, so it never replaces the row of key 0;
//   - references to rows of other tables (a limit's property, an option's event, a follow-up
//     event) are noted while the rows load and checked once the whole story has loaded.
//
//   if (!ConfCheck::Row(conf, row, record, keys)) return;   // in a table's row handler
//   ConfCheck::References(conf, notes);                      // after the last story table

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/ConfField.h"
#include "config/ConfRow.h"

namespace tess {

class ConfManager;
class Record;
struct EventBack;
struct EventOprt;

// A reference of one row, checked after the load: where it stands and what it names.
struct ConfReference {
  enum class Kind { Limit, Event, Oprt };
  Kind kind = Kind::Limit;
  std::string where;   // "Config/Story1/event_oprt row 3"
  std::string member;  // "appear_lmt"
  std::string limit;   // Kind::Limit: the limit text
  int id = 0;          // Kind::Event, Kind::Oprt: the row id named
};

class ConfCheck {
 public:
  // Reports every member of the wrong kind and notes the references of the others; false
  // (reported as a skipped row) when one of the fields at `keys` (addresses of the record's
  // index keys) cannot be read.
  template <typename T>
  static bool Row(ConfManager& conf, const Record& row, const T& record, const std::vector<const void*>& keys);

  // Reports every noted reference that names no row; the list is done with.
  static void References(ConfManager& conf, const std::vector<ConfReference>& notes);

 private:
  // "" when the member's value fits the field's kind, else what was found ("text \"abc\"").
  static std::string Misfit(const Record& value, const int*);
  static std::string Misfit(const Record& value, const float*);
  static std::string Misfit(const Record& value, const std::string*);
  static std::string Misfit(const Record& value, const IntList*);
  static std::string Misfit(const Record& value, const LimitList*);
  static std::string Misfit(const Record& value, const IntMap*);
  static const Record* Member(const Record& row, std::string_view member);
  static void Report(ConfManager& conf, std::string_view member, const std::string& found, bool key);
  static void NoteLimits(ConfManager& conf, std::string_view member, const LimitList& limits);
  static void NoteIds(ConfManager& conf, const EventOprt& record);
  static void NoteIds(ConfManager& conf, const EventBack& record);
};

template <typename T>
bool ConfCheck::Row(ConfManager& conf, const Record& row, const T& record, const std::vector<const void*>& keys) {
  bool readable = true;
  record.VisitValues([&](std::string_view member, const auto& field) {
    const Record* value = Member(row, member);
    const std::string found = value != nullptr ? Misfit(*value, &field) : "";
    if (found.empty()) {
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, LimitList>) NoteLimits(conf, member, field);
      return;
    }
    bool key = false;
    for (const void* address : keys) key = key || address == static_cast<const void*>(&field);
    Report(conf, member, found, key);
    readable = readable && !key;
  });
  if constexpr (std::is_same_v<T, EventOprt> || std::is_same_v<T, EventBack>) {
    if (readable) NoteIds(conf, record);
  }
  return readable;
}

}  // namespace tess
