#pragma once
// The game's window: resizable, a hardware renderer where there is one and the software one
// otherwise, vsync or a frame cap; pointer input translated to canvas units.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Renderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEvent.h"

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Tessarine";
  int width = 450, height = 800;
  bool software = false;  // force the software renderer
  bool vsync = true;
};

class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsOpen() const;                  // false when the window could not be created
  // Reads pending events; pointer events come out in canvas units of the last drawn frame.
  // Returns false once the player closed the window.
  bool PollEvents(std::vector<ui::PointerEvent>& out);
  void Present(const ui::DrawList& list);
  void PixelSize(int& w, int& h) const;
  // Tells the desktop only when the wish changes; asking every frame is wasted work.
  void KeepAwake(bool awake);
  // Waits what is left of a frame at the target rate when vsync does not pace the loop.
  void PaceFrame(int target_fps);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
