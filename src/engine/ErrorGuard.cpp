#include "engine/ErrorGuard.h"

#include <boost/stacktrace.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {

void ReportException(const std::string& where, std::exception_ptr error) {
  std::string message = "unknown exception";
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  std::ostringstream text;
  text << where << ": " << message << "\n" << boost::stacktrace::stacktrace();
  Log::Error(text.str());
}

}  // namespace engine
