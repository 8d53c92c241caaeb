#pragma once
// Desktop stand-in of the app's current Android activity. A desktop has no package manager and
// no native dialog, so those answer as an activity would that cannot provide them.

#include "platform/PackageManager.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Activity {
 public:
  // The desktop has one thread for the game and the UI, so the runnable runs at once.
  void runOnUiThread(const std::function<void()>& runnable) const;
  // Null on a desktop unless one is installed (tests install a fake one).
  std::shared_ptr<PackageManager> getPackageManager() const { return packageManager_; }
  void SetPackageManager(std::shared_ptr<PackageManager> manager) {
    packageManager_ = std::move(manager);
  }
  // No native dialog here: logged, never answered.
  void ShowDialog(const std::string& message, const std::string& left,
                  const std::string& right) const;

 private:
  std::shared_ptr<PackageManager> packageManager_;
};

}  // namespace platform
