/*
 * Cuts a limit text at its '#' marks and parses the pieces from left to right.
 */
#include "config/LimitTool.h"

#include "foundation/DataCodeTool.h"

namespace tess {

bool LimitTool::Parse(std::string_view limit, int& key, int& compare, int& value) {
  int* const parts[3] = {&key, &compare, &value};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = limit.find('#');
    // The first two parts need a '#' after them and the last must have none, so "1#2" and
    // "1#2#3#4" both fail.
    if ((end == std::string_view::npos) != (i == 2)) return false;
    if (!DataCodeTool::TryParse(limit.substr(0, end), *parts[i])) return false;
    if (i < 2) limit.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace tess
