#include "services/LogTool.h"

#include "engine/Log.h"

namespace tess {

void LogTool::Norm(std::string_view msg) { engine::Log::Info(msg); }
void LogTool::Warn(std::string_view msg) { engine::Log::Warning(msg); }
void LogTool::Error(std::string_view msg) { engine::Log::Error(msg); }

}  // namespace tess
