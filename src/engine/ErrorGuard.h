#pragma once
// Runs engine-called code (hooks, routines, delayed calls, systems) so that an exception is
// logged with its message and a stack trace, and the frame goes on.

#include <exception>
#include <string>
#include <utility>

namespace engine {

// The calling thread's stack as text, one frame a line, symbolised (for error reports).
std::string StackTrace();

// Logs the exception as an error line: "<where>: <message>" and the stack trace of its throw
// (ThrowTrace), or of the caller when none was recorded.
void ReportException(const std::string& where, std::exception_ptr error);

// Calls run(); on an exception logs it with describe() (called only then) and returns false.
template <class Run, class Describe>
bool Guarded(Run&& run, Describe&& describe) {
  try {
    std::forward<Run>(run)();
    return true;
  } catch (...) {
    ReportException(std::forward<Describe>(describe)(), std::current_exception());
    return false;
  }
}

}  // namespace engine
