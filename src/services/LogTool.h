#pragma once
// The service framework's log: three levels over the engine's log, each call one line. The
// (format, args) forms fill the positional placeholders {0}, {1}, ... first.

#include "foundation/PlaceholderText.h"

#include <exception>
#include <string>
#include <string_view>

namespace tess {

class LogTool {
 public:
  static void Norm(std::string_view msg);
  static void Warn(std::string_view msg);
  static void Error(std::string_view msg);
  // The stack of the last throw on this thread: where the error being handled came from.
  static std::string StackTrace();
  // One error line for a caught error: "<where>: <message>", then its stack trace.
  static void Error(std::string_view where, const std::exception& error);

  template <typename Arg, typename... Args>
  static void Norm(std::string_view format, const Arg& arg, const Args&... args) {
    Norm(PlaceholderText::Format(format, arg, args...));
  }
  template <typename Arg, typename... Args>
  static void Warn(std::string_view format, const Arg& arg, const Args&... args) {
    Warn(PlaceholderText::Format(format, arg, args...));
  }
  template <typename Arg, typename... Args>
  static void Error(std::string_view format, const Arg& arg, const Args&... args) {
    Error(PlaceholderText::Format(format, arg, args...));
  }
};

}  // namespace tess
