#include "platform/FrameSource.h"

#include "platform/InstanceSlot.h"

namespace platform {

FrameSource& FrameSource::Instance() { return InstanceSlot<FrameSource>::Get(); }

void FrameSource::ResetInstance() { InstanceSlot<FrameSource>::Reset(); }

std::optional<Image> FrameSource::ReadLastFrame() const {
  if (!reader_) return std::nullopt;
  return reader_();
}

}  // namespace platform
