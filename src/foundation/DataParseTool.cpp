#include "foundation/DataParseTool.h"

namespace tess {

namespace {

template <typename T, typename Init>
void ParseWithDefault(const Record* member, T& value, Init init) {
  value = T(init);
  if (member != nullptr) DataCodeTool::ReadAs(*member, value);
}

template <typename T>
void ParseExisting(const Record* member, T& value) {
  if (member != nullptr) DataCodeTool::ReadAs(*member, value);
}

}  // namespace

const Record* DataParseTool::Value(const Record& object, std::string_view name) {
  const Record* member = object.Find(name);
  return member != nullptr && !member->IsNull() ? member : nullptr;
}

void DataParseTool::Parse(const Record& object, std::string_view name, bool& value, bool init) {
  ParseWithDefault(Value(object, name), value, init);
}
void DataParseTool::Parse(const Record& object, std::string_view name, int& value, int init) {
  ParseWithDefault(Value(object, name), value, init);
}
void DataParseTool::Parse(const Record& object, std::string_view name, std::int64_t& value, std::int64_t init) {
  ParseWithDefault(Value(object, name), value, init);
}
void DataParseTool::Parse(const Record& object, std::string_view name, float& value, float init) {
  ParseWithDefault(Value(object, name), value, init);
}
void DataParseTool::Parse(const Record& object, std::string_view name, double& value, double init) {
  ParseWithDefault(Value(object, name), value, init);
}
void DataParseTool::Parse(const Record& object, std::string_view name, std::string& value, std::string_view init) {
  ParseWithDefault(Value(object, name), value, init);
}

void DataParseTool::Parse(const Record& object, std::string_view name, bool& value) {
  ParseExisting(Value(object, name), value);
}
void DataParseTool::Parse(const Record& object, std::string_view name, int& value) {
  ParseExisting(Value(object, name), value);
}
void DataParseTool::Parse(const Record& object, std::string_view name, std::int64_t& value) {
  ParseExisting(Value(object, name), value);
}
void DataParseTool::Parse(const Record& object, std::string_view name, float& value) {
  ParseExisting(Value(object, name), value);
}
void DataParseTool::Parse(const Record& object, std::string_view name, double& value) {
  ParseExisting(Value(object, name), value);
}
void DataParseTool::Parse(const Record& object, std::string_view name, std::string& value) {
  ParseExisting(Value(object, name), value);
}

void DataParseTool::Parse(const Record& object, std::string_view name, RecordArrayPtr& array) {
  const Record* member = object.Find(name);
  array = member != nullptr ? member->ArrayPtr() : nullptr;
}

void DataParseTool::Parse(const Record& object, std::string_view name, RecordObjectPtr& record) {
  const Record* member = object.Find(name);
  record = member != nullptr ? member->ObjectPtr() : nullptr;
}

}  // namespace tess
