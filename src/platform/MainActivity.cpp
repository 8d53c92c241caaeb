/*
 * Answers the game's activity calls on a desktop: clipboard text goes to Clipboard with failures
 * logged, a group join is refused, and the start time comes from a clock reading taken during
 * static initialisation.
 */
#include "platform/MainActivity.h"

#include "engine/Log.h"
#include "platform/Clipboard.h"

#include <chrono>

namespace platform {

namespace {

// Taken when the library is loaded, i.e. at process start.
const auto g_processStart = std::chrono::system_clock::now();

}  // namespace

bool MainActivity::copyTextToClipboard(const std::string& text,
                                       const std::shared_ptr<Activity>& activity) {
  if (!activity) return false;
  std::string error;
  if (Clipboard::SetText(text, &error)) return true;
  engine::Log::Error("clipboard: " + error);
  return false;
}

bool MainActivity::joinQQGroup(const std::string& /*key*/,
                               const std::shared_ptr<Activity>& /*activity*/) {
  return false;
}

long long MainActivity::GetStartUpTime() {
  using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
  // One tick is a ten-millionth of a second, so 2 seconds after the epoch would read 20000000.
  return std::chrono::duration_cast<Ticks>(g_processStart.time_since_epoch()).count();
}

}  // namespace platform
