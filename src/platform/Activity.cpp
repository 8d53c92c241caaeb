/*
 * Runs UI work on the calling thread before returning, ignoring an empty function, and turns a
 * dialog request into a warning in the log.
 */
#include "platform/Activity.h"

#include "engine/Log.h"

namespace platform {

void Activity::runOnUiThread(const std::function<void()>& runnable) const {
  if (runnable) runnable();
}

void Activity::ShowDialog(const std::string& message, const std::string& left,
                          const std::string& right) const {
  engine::Log::Warning("no native dialog on this platform: " + message + " [" + left + "|" +
                       right + "]");
}

}  // namespace platform
