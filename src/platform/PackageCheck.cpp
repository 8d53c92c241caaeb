#include "platform/PackageCheck.h"

#include "engine/Log.h"
#include "platform/AndroidPlayer.h"

namespace platform {

int PackageCheck::Check(const std::string& packageName) {
  std::shared_ptr<PackageManager> manager;
  try {
    const auto activity = AndroidPlayer::Instance().currentActivity();
    if (activity) manager = activity->getPackageManager();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("package check: ") + e.what());
    return 0;
  }
  // A desktop has no package manager: nothing to ask, and nothing wrong.
  if (!manager) return 0;
  try {
    return manager->getPackageInfo(packageName, 0).empty() ? -1 : 1;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("package check: ") + e.what());
    return -1;
  }
}

}  // namespace platform
