#pragma once
// Fills the positional placeholders "{0}", "{1}", ... of a format. Never throws: a placeholder
// without an argument, or anything else in braces, stays as written.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tess {

class PlaceholderText {
 public:
  static std::string Fill(std::string_view format, const std::vector<std::string>& args);

  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    return Fill(format, std::vector<std::string>{ToText(args)...});
  }

  static std::string ToText(std::string_view text) { return std::string(text); }
  static std::string ToText(const std::string& text) { return text; }
  static std::string ToText(const char* text) { return text ? text : ""; }
  static std::string ToText(bool value) { return value ? "True" : "False"; }
  template <typename T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
  static std::string ToText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
};

}  // namespace tess
