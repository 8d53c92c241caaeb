#pragma once
// ConfRow: the empty root of every configuration record, and the field-list macros that let each
// record class name its fields once: the same list declares the fields, reads them from a row
// and reports the member names a row may carry (so the data check can flag unread members).
//
//   #define TESS_STORY_BORN_FIELDS(F) F(int, sid) F(int, cost)
//   TESS_CONF_RECORD(StoryBorn, ItemObject, TESS_STORY_BORN_FIELDS)
//
// F(type, field) reads member "field"; F(type, field, member) reads member "member" instead.
// Types are single tokens (the aliases of ConfField.h), since the list is a macro argument.
// VisitFields(visit) calls visit(member, (type*)nullptr) for every field, base fields first;
// record.VisitValues(visit) calls visit(member, field) with the record's own values.

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfField.h"

namespace tess {

class Record;

struct ConfRow {
  ConfRow() = default;
  explicit ConfRow(const Record* /*row*/) {}
  template <typename Visit>
  static void VisitFields(Visit&& /*visit*/) {}
  template <typename Visit>
  void VisitValues(Visit&& /*visit*/) const {}
};

}  // namespace tess

#define TESS_CONF_FIRST_STR_(first, ...) #first
#define TESS_CONF_FIRST_STR(...) TESS_CONF_FIRST_STR_(__VA_ARGS__, )
#define TESS_CONF_MEMBER(field, ...) TESS_CONF_FIRST_STR(__VA_ARGS__ __VA_OPT__(, ) field)

#define TESS_CONF_DECLARE(type, field, ...) type field{};
#define TESS_CONF_READ(type, field, ...) \
  ::tess::ConfField::Read(row, TESS_CONF_MEMBER(field, __VA_ARGS__), field);
#define TESS_CONF_VISIT(type, field, ...) \
  visit(std::string_view(TESS_CONF_MEMBER(field, __VA_ARGS__)), static_cast<type*>(nullptr));
#define TESS_CONF_VISIT_VALUE(type, field, ...) \
  visit(std::string_view(TESS_CONF_MEMBER(field, __VA_ARGS__)), field);

// Base fields are read first (the base constructor), then the class's own in list order.
#define TESS_CONF_RECORD(Class, Base, FIELDS)                                             \
  struct Class : Base {                                                                   \
    FIELDS(TESS_CONF_DECLARE)                                                             \
    Class() = default;                                                                    \
    explicit Class(const ::tess::Record* row) : Base(row) { FIELDS(TESS_CONF_READ) }      \
    template <typename Visit>                                                             \
    static void VisitFields(Visit&& visit) {                                              \
      Base::VisitFields(visit);                                                           \
      FIELDS(TESS_CONF_VISIT)                                                             \
    }                                                                                     \
    template <typename Visit>                                                             \
    void VisitValues(Visit&& visit) const {                                               \
      Base::VisitValues(visit);                                                           \
      FIELDS(TESS_CONF_VISIT_VALUE)                                                       \
    }                                                                                     \
    static std::vector<std::string_view> Members() {                                      \
      std::vector<std::string_view> names;                                                \
      VisitFields([&names](std::string_view member, auto*) { names.push_back(member); }); \
      return names;                                                                       \
    }                                                                                     \
  };

// A record without fields of its own still needs the list argument.
#define TESS_CONF_NO_FIELDS(F)
