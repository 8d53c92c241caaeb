#include "platform/FrameSource.h"

namespace platform {

namespace {

std::unique_ptr<FrameSource>& Slot() {
  static std::unique_ptr<FrameSource> instance;
  return instance;
}

}  // namespace

FrameSource& FrameSource::Instance() {
  if (!Slot()) ResetInstance();
  return *Slot();
}

void FrameSource::ResetInstance() { Slot() = std::make_unique<FrameSource>(); }

std::optional<Image> FrameSource::ReadLastFrame() const {
  if (!reader_) return std::nullopt;
  return reader_();
}

}  // namespace platform
