#include "config/LimitTool.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace tess {
namespace {

bool ParseInt(std::string_view s, int& out) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace

bool LimitTool::Parse(std::string_view limit, int& key, int& compare, int& value) {
  int* const parts[3] = {&key, &compare, &value};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = limit.find('#');
    if ((end == std::string_view::npos) != (i == 2)) return false;
    if (!ParseInt(limit.substr(0, end), *parts[i])) return false;
    if (i < 2) limit.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace tess
