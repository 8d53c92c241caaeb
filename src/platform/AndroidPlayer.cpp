#include "platform/AndroidPlayer.h"

namespace platform {

namespace {

std::unique_ptr<AndroidPlayer>& Slot() {
  static std::unique_ptr<AndroidPlayer> instance;
  return instance;
}

}  // namespace

AndroidPlayer& AndroidPlayer::Instance() {
  if (!Slot()) ResetInstance();
  return *Slot();
}

void AndroidPlayer::ResetInstance() { Slot() = std::make_unique<AndroidPlayer>(); }

std::shared_ptr<Activity> AndroidPlayer::currentActivity() const {
  if (!reachable_) throw BridgeError("no bridge to Android classes on this platform");
  return activity_;
}

}  // namespace platform
