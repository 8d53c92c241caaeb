#pragma once
// Screen capture into DefaultPath() + "screenshot.png", from the frame the renderer drew last.

#include "foundation/ToolEvent.h"

#include <string>

namespace engine {
class Component;
}

namespace tess {

class CaptureTool {
 public:
  static constexpr const char* kFileName = "screenshot.png";

  // The written file's path, or "" when there was no frame or saving failed (logged).
  static std::string FullScreen();
  // As a routine on owner: reads the next finished frame, saves a frame later, then calls
  // handler(saved, path). Nothing is called when owner's object goes away first.
  static void FullScreen(engine::Component& owner, ToolEvent handler);
};

}  // namespace tess
