#pragma once
// ConfField: how one field of a configuration record is read from its row, by the record rule:
// ints and floats default to 0, texts to "", lists and maps are always fresh and empty when the
// member is missing or of the wrong kind. A missing row (an element that is not an object) gives
// every default.

#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace tess {

class Record;

using IntList = std::vector<int>;            // ids or values in row order
using LimitList = std::vector<std::string>;  // limit strings "key#compare#value"
using IntMap = tsl::ordered_map<int, int>;
using CostMap = IntMap;  // property key -> amount paid
using GainMap = IntMap;  // property key -> amount added
using BuffMap = IntMap;  // buff key -> amount

class ConfField {
 public:
  static void Read(const Record* row, std::string_view member, int& out);
  static void Read(const Record* row, std::string_view member, float& out);
  static void Read(const Record* row, std::string_view member, std::string& out);
  static void Read(const Record* row, std::string_view member, IntList& out);
  static void Read(const Record* row, std::string_view member, LimitList& out);
  static void Read(const Record* row, std::string_view member, IntMap& out);
};

}  // namespace tess
