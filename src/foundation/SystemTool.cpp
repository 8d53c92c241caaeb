/*
 * Forwards the quit request to the engine's singleton and the package query to the platform.
 */
#include "foundation/SystemTool.h"

#include "engine/Engine.h"
#include "platform/PackageCheck.h"

namespace tess {

void SystemTool::ExitApp() { engine::Engine::Instance().Quit(); }

int SystemTool::CheckApp(const std::string& package) { return platform::PackageCheck::Check(package); }

}  // namespace tess
