#include "config/ConfSample.h"

namespace tess {

Record ConfSample::KeyValue(int index) {
  Record row = Record::NewObject();
  row.Set("key", "Key" + std::to_string(index));
  row.Set("value", std::to_string(index));
  return row;
}

// Ids run with the row; other numbers stay small, so grouped indexes get a handful of groups.
// A sex is 1, 0 or -1 (both).
Record ConfSample::Value(std::string_view member, int index, int*) {
  if (member == "id") return index;
  if (member == "sex") return index % 3 - 1;
  return index % 9;
}

Record ConfSample::Value(std::string_view, int index, float*) {
  return 0.25f * static_cast<float>(index % 4);
}

Record ConfSample::Value(std::string_view member, int index, std::string*) {
  return "Sample_" + std::to_string(index) + "_" + std::string(member);
}

Record ConfSample::Value(std::string_view, int index, IntList*) {
  Record list = Record::NewArray();
  for (int i = 0; i < 3; ++i) list.Add(index + i);
  return list;
}

Record ConfSample::Value(std::string_view, int index, LimitList*) {
  Record list = Record::NewArray();
  list.Add("2#2#" + std::to_string(index));
  list.Add("1003#5#10");
  return list;
}

Record ConfSample::Value(std::string_view, int index, IntMap*) {
  Record map = Record::NewObject();
  map.Set("2", std::to_string(index % 50));
  map.Set("1001", "-3");
  return map;
}

}  // namespace tess
