#pragma once
// The seam between the renderer and screen capture: the renderer installs a reader that returns
// the pixels of the frame it drew last; capture asks for them without knowing the renderer.

#include "platform/Image.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class FrameSource {
 public:
  using Reader = std::function<std::optional<Image>()>;

  static FrameSource& Instance();
  static void ResetInstance();

  void SetReader(Reader reader) { reader_ = std::move(reader); }
  bool HasReader() const { return static_cast<bool>(reader_); }
  // Nothing when no renderer is installed or it has not drawn yet.
  std::optional<Image> ReadLastFrame() const;

 private:
  Reader reader_;
};

}  // namespace platform
