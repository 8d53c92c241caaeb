#include "services/AdrContext.h"

#include "platform/AndroidPlayer.h"
#include "services/LogTool.h"

namespace tess {

namespace {

std::unique_ptr<AdrContext>& Slot() {
  static std::unique_ptr<AdrContext> instance;
  return instance;
}

}  // namespace

AdrContext& AdrContext::Instance() {
  if (!Slot()) ResetInstance();
  return *Slot();
}

void AdrContext::ResetInstance() { Slot() = std::make_unique<AdrContext>(); }

std::shared_ptr<platform::Activity> AdrContext::Activity() {
  if (activity_) return activity_;
  try {
    activity_ = platform::AndroidPlayer::Instance().currentActivity();
  } catch (const std::exception& e) {
    LogTool::Error(e.what());
  }
  return activity_;
}

bool AdrContext::RunOnUIThread(const std::function<void()>& runnable) {
  const auto activity = Activity();
  if (!activity) return false;
  activity->runOnUiThread(runnable);
  return true;
}

}  // namespace tess
