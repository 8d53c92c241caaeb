#pragma once
// Quitting the app and asking the platform about other apps.

#include <string>

namespace tess {

class SystemTool {
 public:
  static void ExitApp();
  // 1 installed, -1 not installed or the query failed, 0 no bridge to the activity (logged).
  static int CheckApp(const std::string& package);
};

}  // namespace tess
