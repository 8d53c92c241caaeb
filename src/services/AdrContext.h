#pragma once
// The app's current Android activity, fetched from the player class on first use and kept.

#include "platform/Activity.h"

#include <functional>
#include <memory>

namespace tess {

class AdrContext {
 public:
  static AdrContext& Instance();
  static void ResetInstance();

  // The kept activity; null when there is no bridge to reach it (logged once per attempt).
  std::shared_ptr<platform::Activity> Activity();
  // Hands the runnable to the activity's UI thread; false without an activity.
  bool RunOnUIThread(const std::function<void()>& runnable);

 private:
  std::shared_ptr<platform::Activity> activity_;
};

}  // namespace tess
