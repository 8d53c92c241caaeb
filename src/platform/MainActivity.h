#pragma once
// Desktop stand-in of the app's own activity class "com.kx.zenlam.MainActivity": the static
// methods the game calls, with the same names, arguments and results.

#include "platform/Activity.h"

#include <memory>
#include <string>

namespace platform {

class MainActivity {
 public:
  static constexpr const char* kClassName = "com.kx.zenlam.MainActivity";

  // Puts the text on the system clipboard; false when the clipboard cannot be reached.
  static bool copyTextToClipboard(const std::string& text,
                                  const std::shared_ptr<Activity>& activity);
  // A desktop has no messenger app to hand the group key to: joining cannot be started.
  static bool joinQQGroup(const std::string& key, const std::shared_ptr<Activity>& activity);
  // The moment this process started, in 100-nanosecond ticks since 1970-01-01 UTC.
  static long long GetStartUpTime();
};

}  // namespace platform
