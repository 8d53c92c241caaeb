#pragma once
// DataParseTool: reads one member of a Record object into a typed field. Every form takes the
// object and the member name first; an object that is no object is taken as absent.
//
//   Parse(object, name, value, init)   bool, int, long, float, double, text: value = init; when
//                                      the member is present and not null, the value read from
//                                      its text, which is 0 or false (not init) when the text
//                                      does not parse.
//   Parse(object, name, value)         the same without a default: value changes only when the
//                                      member is present and not null.
//   Parse(object, name, container)     any DataCodeTool container: always a new container,
//                                      filled when the member is an array (lists, sets) or an
//                                      object (maps); any other member leaves it empty.
//   Parse(object, name, &container)    fill existing: nothing when the object or the container
//                                      is absent; otherwise the container is cleared, then filled
//                                      when the member is present and of the right kind.
//   Parse(object, name, RecordArrayPtr& / RecordObjectPtr&)
//                                      the member itself (shared, not copied) when it is an array
//                                      (an object), else nullptr.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/DataCodeTool.h"
#include "foundation/Record.h"

namespace tess {

class DataParseTool {
 public:
  static void Parse(const Record& object, std::string_view name, bool& value, bool init);
  static void Parse(const Record& object, std::string_view name, int& value, int init);
  static void Parse(const Record& object, std::string_view name, std::int64_t& value, std::int64_t init);
  static void Parse(const Record& object, std::string_view name, float& value, float init);
  static void Parse(const Record& object, std::string_view name, double& value, double init);
  static void Parse(const Record& object, std::string_view name, std::string& value, std::string_view init);

  static void Parse(const Record& object, std::string_view name, bool& value);
  static void Parse(const Record& object, std::string_view name, int& value);
  static void Parse(const Record& object, std::string_view name, std::int64_t& value);
  static void Parse(const Record& object, std::string_view name, float& value);
  static void Parse(const Record& object, std::string_view name, double& value);
  static void Parse(const Record& object, std::string_view name, std::string& value);

  template <RecordCodedContainer C>
  static void Parse(const Record& object, std::string_view name, C& container) {
    container = C();
    if (const Record* member = object.Find(name)) DataCodeTool::Decode(*member, container);
  }

  template <RecordCodedContainer C>
  static void Parse(const Record& object, std::string_view name, C* container) {
    if (!object.IsObject() || container == nullptr) return;
    container->clear();
    if (const Record* member = object.Find(name)) DataCodeTool::Decode(*member, *container);
  }

  static void Parse(const Record& object, std::string_view name, RecordArrayPtr& array);
  static void Parse(const Record& object, std::string_view name, RecordObjectPtr& record);

 private:
  // The member when it is present and not null.
  static const Record* Value(const Record& object, std::string_view name);
};

}  // namespace tess
