#pragma once
// The package manager of the app's activity: tells whether another app is installed.

#include <string>

namespace platform {

class PackageManager {
 public:
  virtual ~PackageManager() = default;
  // The package's info text; throws std::runtime_error when the package is not installed.
  virtual std::string getPackageInfo(const std::string& packageName, int flags) = 0;
};

}  // namespace platform
