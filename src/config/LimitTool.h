#pragma once
// LimitTool: reads a limit text "key#compare#value", three ints read as every int text of a table
// is (" 3 # 2 # +100 " is 3, 2, 100). The one reading the game checks limits with and the table
// load verifies them with.

#include <string_view>

namespace tess {

class LimitTool {
 public:
  static bool Parse(std::string_view limit, int& key, int& compare, int& value);
};

}  // namespace tess
