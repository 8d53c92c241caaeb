#include "platform/AndroidPlayer.h"

#include "platform/InstanceSlot.h"

namespace platform {

AndroidPlayer& AndroidPlayer::Instance() { return InstanceSlot<AndroidPlayer>::Get(); }

void AndroidPlayer::ResetInstance() { InstanceSlot<AndroidPlayer>::Reset(); }

std::shared_ptr<Activity> AndroidPlayer::currentActivity() const {
  if (!reachable_) throw BridgeError("no bridge to Android classes on this platform");
  return activity_;
}

}  // namespace platform
