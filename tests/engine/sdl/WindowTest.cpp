#include "engine/sdl/Window.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Runs on SDL's dummy video driver: a window with a frame buffer and no display.
TEST(Window, OpensAtItsSizeAndPresentsFrames) {
  Window window;
  ASSERT_TRUE(window.IsOpen());
  int w = 0, h = 0;
  window.PixelSize(w, h);
  EXPECT_EQ(w, 450);
  EXPECT_EQ(h, 800);
  ui::DrawList list;
  ui::Mesh quad;
  quad.AddQuad({0, 0, 720, 1280}, {}, {10, 20, 30, 255});
  list.Add(quad, {0, 0, 720, 1280});
  std::vector<ui::PointerEvent> events;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(window.WaitEvents(events, 0));
    window.Present(list);
  }
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine::sdl
