/*
 * Finds the current activity's package manager first and then queries it, with a separate try
 * block for each step so that an unreachable manager gives 0 and a failed query gives -1.
 */
#include "platform/PackageCheck.h"

#include "engine/Log.h"
#include "platform/AndroidPlayer.h"

namespace platform {

int PackageCheck::Check(const std::string& packageName, NoManager noManager) {
  std::shared_ptr<PackageManager> manager;
  try {
    const auto activity = AndroidPlayer::Instance().currentActivity();
    if (activity) manager = activity->getPackageManager();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("package check: ") + e.what());
    return 0;
  }
  if (!manager) {
    if (noManager == NoManager::Logged) engine::Log::Error("package check: no package manager on this platform");
    return 0;
  }
  try {
    // An empty info text counts as not installed, just like an exception.
    return manager->getPackageInfo(packageName, 0).empty() ? -1 : 1;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("package check: ") + e.what());
    return -1;
  }
}

}  // namespace platform
