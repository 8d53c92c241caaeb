#include "foundation/SystemTool.h"

#include "platform/PackageCheck.h"

namespace tess {

void SystemTool::ExitApp() {}

int SystemTool::CheckApp(const std::string& package) { return platform::PackageCheck::Check(package); }

}  // namespace tess
