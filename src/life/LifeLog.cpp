/*
 * Passes the life model's messages straight on to the engine's log.
 */
#include "life/LifeLog.h"

#include "engine/Log.h"

namespace tess::data {

void LifeLog::Error(const std::string& message) { engine::Log::Error(message); }

void LifeLog::Info(const std::string& message) { engine::Log::Info(message); }

}  // namespace tess::data
