#pragma once
// Stand-in of the engine's Android player class: hands out the current activity. On a desktop
// the activity is the local stand-in; tests can take it away to act as a build with no bridge.

#include "platform/Activity.h"

#include <memory>
#include <stdexcept>

namespace platform {

class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidPlayer {
 public:
  static AndroidPlayer& Instance();
  static void ResetInstance();

  // The static field "currentActivity"; throws BridgeError when the bridge is unreachable.
  std::shared_ptr<Activity> currentActivity() const;
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  std::shared_ptr<Activity> activity_ = std::make_shared<Activity>();
  bool reachable_ = true;
};

}  // namespace platform
