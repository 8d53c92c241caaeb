#pragma once
// Whether another app is installed, asked of the current activity's package manager.

#include <string>

namespace platform {

class PackageCheck {
 public:
  // How an activity without a package manager (a desktop) is answered: with an error line, or
  // quietly, where a caller asks for every game of a list on every start.
  enum class NoManager { Logged, Quiet };

  // 1 installed, -1 not installed (or the query failed), 0 when the activity or its package
  // manager cannot be reached. Failures are logged; nothing is raised.
  static int Check(const std::string& packageName, NoManager noManager = NoManager::Logged);
};

}  // namespace platform
