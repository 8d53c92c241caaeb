/*
 * Fetches the Android activity once and passes work to its UI thread. Only a non-null activity is
 * kept, so after a failed attempt the next call tries again.
 */
#include "services/AdrContext.h"

#include "platform/AndroidPlayer.h"
#include "platform/InstanceSlot.h"
#include "services/LogTool.h"

namespace tess {

AdrContext& AdrContext::Instance() { return platform::InstanceSlot<AdrContext>::Get(); }

void AdrContext::ResetInstance() { platform::InstanceSlot<AdrContext>::Reset(); }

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
  // True says that the runnable was handed over, not that it has finished.
  return true;
}

}  // namespace tess
