#include "engine/ErrorGuard.h"

#include <boost/stacktrace.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/ThrowTrace.h"

namespace engine {

std::string StackTrace() {
  std::ostringstream text;
  text << boost::stacktrace::stacktrace();
  return text.str();
}

void ReportException(const std::string& where, std::exception_ptr error) {
  std::string message = "unknown exception";
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  std::ostringstream text;
  // Where it was thrown says more than where it was caught; the latter is the fallback.
  const std::string thrown = ThrowTrace::Last();
  text << where << ": " << message << "\n" << (thrown.empty() ? StackTrace() : thrown);
  Log::Error(text.str());
}

}  // namespace engine
