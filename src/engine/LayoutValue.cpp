/*
 * Reads JSON values leniently: the As methods test the kind first and fall back to false, 0 or
 * empty text. The index operators return a null view in such a case, so chained lookups need no
 * checks between them. A view holds just a pointer and is valid as long as the JSON it points
 * into.
 */
#include "engine/LayoutValue.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using Json = nlohmann::ordered_json;
// Pointers given to Wrap must come from an ordered_json; the cast cannot check it.
const Json* J(const void* p) { return static_cast<const Json*>(p); }
}  // namespace

bool LayoutValue::IsNull() const { return json_ == nullptr || J(json_)->is_null(); }
bool LayoutValue::IsBool() const { return json_ != nullptr && J(json_)->is_boolean(); }
bool LayoutValue::IsNumber() const { return json_ != nullptr && J(json_)->is_number(); }
// 2.0 is a number but not an integer here; 2 is both.
bool LayoutValue::IsInteger() const { return json_ != nullptr && J(json_)->is_number_integer(); }
bool LayoutValue::IsString() const { return json_ != nullptr && J(json_)->is_string(); }
bool LayoutValue::IsArray() const { return json_ != nullptr && J(json_)->is_array(); }
bool LayoutValue::IsObject() const { return json_ != nullptr && J(json_)->is_object(); }

bool LayoutValue::AsBool() const { return IsBool() && J(json_)->get<bool>(); }
double LayoutValue::AsDouble() const { return IsNumber() ? J(json_)->get<double>() : 0.0; }
// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
int LayoutValue::AsInt() const { return static_cast<int>(AsDouble()); }
std::string LayoutValue::AsString() const { return IsString() ? J(json_)->get<std::string>() : std::string(); }

std::size_t LayoutValue::Size() const { return IsArray() || IsObject() ? J(json_)->size() : 0; }

LayoutValue LayoutValue::operator[](std::size_t index) const {
  if (!IsArray() || index >= J(json_)->size()) return {};
  return Wrap(&(*J(json_))[index]);
}

LayoutValue LayoutValue::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const auto it = J(json_)->find(std::string(key));
  return it != J(json_)->end() ? Wrap(&*it) : LayoutValue{};
}

std::vector<std::string> LayoutValue::Keys() const {
  std::vector<std::string> keys;
  if (IsObject()) {
    for (const auto& item : J(json_)->items()) keys.push_back(item.key());
  }
  return keys;
}

std::string LayoutValue::Dump() const { return json_ != nullptr ? J(json_)->dump() : "null"; }

}  // namespace engine
