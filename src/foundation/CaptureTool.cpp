/*
 * Reads the last drawn frame as RGB and saves it as a PNG, either at once or as a coroutine spread
 * over frames. Both ways write the same path, so a new capture replaces the previous file.
 */
#include "foundation/CaptureTool.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "foundation/StorageTool.h"
#include "platform/FrameSource.h"

#include <optional>
#include <utility>

namespace tess {

namespace {

std::optional<platform::Image> ReadScreen() {
  auto frame = platform::FrameSource::Instance().ReadLastFrame();
  if (!frame || !frame->Valid()) {
    engine::Log::Error("CaptureTool: no drawn frame to capture");
    return std::nullopt;
  }
  return frame->ToRgb24();
}

std::string Path() { return StorageTool::DefaultPath() + CaptureTool::kFileName; }

// Takes handler by value, since the coroutine runs on after FullScreen has returned.
engine::Routine Capture(ToolEvent handler) {
  co_yield nullptr;  // let the current frame finish drawing
  const auto image = ReadScreen();
  co_yield nullptr;
  const std::string path = Path();
  // Without an image the save is skipped, yet handler is still called, with false and the path.
  const bool saved = image && StorageTool::SavePngDirt(path, &*image);
  if (handler) handler(saved, path);
}

}  // namespace

std::string CaptureTool::FullScreen() {
  const auto image = ReadScreen();
  if (!image) return "";
  const std::string path = Path();
  return StorageTool::SavePngDirt(path, &*image) ? path : "";
}

void CaptureTool::FullScreen(engine::Component& owner, ToolEvent handler) {
  owner.StartCoroutine(Capture(std::move(handler)));
}

}  // namespace tess
