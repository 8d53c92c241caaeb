#pragma once
// The seam between the renderer and screen capture: a renderer may install a reader that returns
// the pixels of the frame it drew last; capture asks for them without knowing the renderer. The
// default reader draws the current canvas off screen.

#include "platform/Image.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class FrameSource {
 public:
  using Reader = std::function<std::optional<Image>()>;

  FrameSource();
  static FrameSource& Instance();
  static void ResetInstance();

  void SetReader(Reader reader) { reader_ = std::move(reader); }
  bool HasReader() const { return static_cast<bool>(reader_); }
  // Nothing when there is nothing to draw (no canvas) or the reader fails.
  std::optional<Image> ReadLastFrame() const;

 private:
  Reader reader_;
};

}  // namespace platform
