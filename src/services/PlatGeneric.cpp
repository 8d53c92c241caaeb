#include "services/PlatGeneric.h"

#include "foundation/SystemTool.h"
#include "platform/MainActivity.h"
#include "platform/PackageCheck.h"
#include "services/AdrContext.h"
#include "services/LogTool.h"

namespace tess {

bool PlatGeneric::CopyText(const std::string& text) {
  const auto activity = AdrContext::Instance().Activity();
  if (!activity) return false;
  if (!platform::MainActivity::copyTextToClipboard(text, activity)) {
    LogTool::Error("CopyText: the clipboard could not be reached");
    return false;
  }
  return true;
}

bool PlatGeneric::JoinQQ(const std::string& key, const std::string& /*uid*/) {
  const auto activity = AdrContext::Instance().Activity();
  return activity && platform::MainActivity::joinQQGroup(key, activity);
}

// A desktop has no package manager: nothing to ask there, and nothing wrong.
int PlatGeneric::CheckApp(const std::string& code) {
  return platform::PackageCheck::Check(code, platform::PackageCheck::NoManager::Quiet);
}

PlatGeneric::Ticks PlatGeneric::OpenTime() {
  return Ticks{platform::MainActivity::GetStartUpTime()};
}

void PlatGeneric::CallPerm(const std::string& /*perm*/) {}

void PlatGeneric::ExitApp() { SystemTool::ExitApp(); }

bool PlatGeneric::JumpApp(const std::string& /*path*/) { return false; }

}  // namespace tess
