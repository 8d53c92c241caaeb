#pragma once
// The engine's log: info, warning and error lines to stderr and to "log.txt" in the writable
// folder. The file is opened on the first line after start or after ResetForTests, so a test
// that points the writable folder elsewhere gets its own file.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  // Sees every line (level and text without the prefix) after it is written. Tests use it to
  // assert that a fault was reported; returns the hook it replaces.
  using Hook = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(Level level, std::string_view text);

  static Hook SetHook(Hook hook);
  // Lines are still written to the file but not to stderr (benchmarks, noisy tests).
  static void SetQuiet(bool quiet);
  // Closes the file so the next line opens it again in the current writable folder.
  static void ResetForTests();
};

}  // namespace engine
