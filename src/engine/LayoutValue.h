#pragma once
// A read-only view of one value of a layout file (a JSON value), so that field readers need no
// JSON library. Reading a missing member or element gives a null view.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayoutValue {
 public:
  LayoutValue() = default;
  // Wraps a nlohmann::json held elsewhere (only engine sources create views).
  static LayoutValue Wrap(const void* json) { LayoutValue v; v.json_ = json; return v; }

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  int AsInt() const;
  std::string AsString() const;

  std::size_t Size() const;
  LayoutValue operator[](std::size_t index) const;
  LayoutValue operator[](std::string_view key) const;
  std::vector<std::string> Keys() const;
  // Compact JSON text, for log lines.
  std::string Dump() const;

 private:
  const void* json_ = nullptr;
};

}  // namespace engine
