#include "services/LogTool.h"

#include "engine/Log.h"
#include "engine/ThrowTrace.h"

namespace tess {

void LogTool::Norm(std::string_view msg) { engine::Log::Info(msg); }
void LogTool::Warn(std::string_view msg) { engine::Log::Warning(msg); }
void LogTool::Error(std::string_view msg) { engine::Log::Error(msg); }

std::string LogTool::StackTrace() { return engine::ThrowTrace::Last(); }

void LogTool::Error(std::string_view where, const std::exception& error) {
  Error(std::string(where) + ": " + error.what() + "\n" + StackTrace());
}

}  // namespace tess
