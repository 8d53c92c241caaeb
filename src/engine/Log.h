#pragma once
// The engine's log: info, warning and error lines to stderr (and later a log file).

#include <string_view>

namespace engine {

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
};

}  // namespace engine
