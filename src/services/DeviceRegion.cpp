/*
 * Finds the country code in a locale name, taken from the environment.
 */
#include "services/DeviceRegion.h"

#include <cctype>
#include <cstdlib>

namespace tess {

std::string DeviceRegion::FromLocale(std::string_view locale) {
  const auto end = locale.find_first_of(".@");
  const std::string_view name = locale.substr(0, end);
  // The region is all that follows the first separator: "de_DE@euro" gives "DE", but "zh_Hans_CN"
  // leaves "Hans_CN", which is not two letters and gives "".
  const auto sep = name.find_first_of("_-");
  if (sep == std::string_view::npos) return "";
  const std::string_view region = name.substr(sep + 1);
  if (region.size() != 2) return "";
  std::string out;
  for (const char c : region) {
    if (std::isalpha(static_cast<unsigned char>(c)) == 0) return "";
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string DeviceRegion::Name() {
  // The same order of precedence as the C library's own locale lookup.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides alone: LC_ALL=C gives "" even when LANG is
    // "zh_CN.UTF-8".
    if (value != nullptr && *value != '\0') return FromLocale(value);
  }
  return "";
}

}  // namespace tess
