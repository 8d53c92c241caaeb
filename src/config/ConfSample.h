#pragma once
// ConfSample: a made-up row of a record's table with every member the record reads, of the kind
// it reads (numbers, texts, arrays, objects). For benchmarks and tools that need tables of any
// size; `index` varies the keys so rows do not all land on one id.

#include <string>
#include <string_view>

#include "config/ConfField.h"
#include "foundation/Record.h"

namespace tess {

class ConfSample {
 public:
  template <typename T>
  static Record Row(int index) {
    Record row = Record::NewObject();
    T::VisitFields([&](std::string_view member, auto* type) {
      row.Set(std::string(member), Value(member, index, type));
    });
    return row;
  }

  // A const_int / const_str row.
  static Record KeyValue(int index);

 private:
  static Record Value(std::string_view member, int index, int*);
  static Record Value(std::string_view member, int index, float*);
  static Record Value(std::string_view member, int index, std::string*);
  static Record Value(std::string_view member, int index, IntList*);
  static Record Value(std::string_view member, int index, LimitList*);
  static Record Value(std::string_view member, int index, IntMap*);
};

}  // namespace tess
