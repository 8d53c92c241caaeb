#include "platform/FrameSource.h"

#include "engine/ui/Snapshot.h"
#include "platform/InstanceSlot.h"

namespace platform {

namespace {

// Until a renderer installs its own reader, the canvas as it stands is drawn off screen: the
// picture the last frame showed, as nothing has changed it since the frame ended.
std::optional<Image> DrawCanvas() {
  Image image;
  image.format = PixelFormat::Rgb24;
  image.pixels = engine::ui::Snapshot::ReadRgb(image.width, image.height);
  if (!image.Valid()) return std::nullopt;
  return image;
}

}  // namespace

FrameSource::FrameSource() : reader_(DrawCanvas) {}

FrameSource& FrameSource::Instance() { return InstanceSlot<FrameSource>::Get(); }

void FrameSource::ResetInstance() { InstanceSlot<FrameSource>::Reset(); }

std::optional<Image> FrameSource::ReadLastFrame() const {
  if (!reader_) return std::nullopt;
  return reader_();
}

}  // namespace platform
