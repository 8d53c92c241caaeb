/*
 * Turns a value's text into an int, accepting blanks around it and one leading plus sign.
 */
#include "services/DecimalInt.h"

#include <charconv>
#include <string>
#include <string_view>

namespace tess {

std::optional<int> DecimalInt::Parse(const Record& value) {
  const std::string text = value.ToText();
  std::string_view digits = text;
  const auto first = digits.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  digits = digits.substr(first, digits.find_last_not_of(" \t\r\n") - first + 1);
  // from_chars accepts no plus sign, so " +12 " is cut to "12" first. In "+-5" the plus stays,
  // which makes the parse fail.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int out = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return out;
}

}  // namespace tess
