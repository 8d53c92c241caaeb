#pragma once
// The game's window: resizable, a hardware renderer where there is one and the software one
// otherwise, vsync; pointer input translated to canvas units.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Renderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FrameLoop.h"
#include "engine/ui/PointerEvent.h"

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Tessarine";
  int width = 450, height = 800;
  bool software = false;  // force the software renderer
  bool vsync = true;
};

class Window : public ui::FrameLoop::Output {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsOpen() const;                  // false when the window could not be created
  // Sleeps up to seconds until an event comes, then reads every pending one; pointer events
  // come out in canvas units of the last drawn frame. Returns false once the player closed the
  // window.
  bool WaitEvents(std::vector<ui::PointerEvent>& out, double seconds) override;
  // Resized, uncovered or shown again since the last call: the picture must be drawn again.
  bool TakeExposed() override;
  void Present(const ui::DrawList& list) override;
  void PixelSize(int& w, int& h) const override;
  // Tells the desktop only when the wish changes; asking every frame is wasted work.
  void KeepAwake(bool awake);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
