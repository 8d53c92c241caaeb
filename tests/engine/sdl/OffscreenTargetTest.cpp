/*
 * Draws a 720 by 1280 list into a target of half that size and checks position, clipping and text
 * in the pixels read back. The same frame is then saved as a PNG whose size is read from the file.
 */
#include "engine/sdl/OffscreenTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/ui/TextLayout.h"

namespace engine::sdl {
namespace {

// The process id keeps test processes running side by side out of each other's directory. Later
// calls give the same path, so the final remove_all hits the directory written to.
std::filesystem::path TempDir() {
  auto dir = std::filesystem::temp_directory_path() / ("tess-offscreen-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(OffscreenTarget, DrawsQuadsAndTextAndWritesPng) {
  OffscreenTarget target(360, 640);
  ASSERT_TRUE(target.IsReady());
  ui::DrawList list;
  list.width = 720;
  list.height = 1280;
  ui::Mesh block;
  block.AddQuad({0, 0, 100, 100}, {}, {165, 53, 42, 255});
  list.Add(block, {0, 0, 720, 1280});
  ui::Mesh clipped;
  clipped.AddQuad({600, 0, 120, 100}, {}, {0, 0, 255, 255});
  list.Add(clipped, {0, 0, 650, 1280});  // only 50 units of it show
  ui::TextStyle style;
  style.size = 40;
  auto text = ui::TextLayout::Build("文字", style, 400, 100);
  for (auto& v : text.mesh.vertices) v.y += 400;
  list.Add(text.mesh, {0, 0, 720, 1280});
  target.Draw(list);

  const auto rgb = target.ReadRgb();
  ASSERT_EQ(rgb.size(), 360u * 640u * 3u);
  auto pixel = [&](int x, int y) { return &rgb[(y * 360 + x) * 3]; };
  EXPECT_EQ(pixel(10, 10)[0], 165);  // the block, at half scale
  // Column 320 is 640 in list units, inside the visible 600 to 650; column 340 is 680, beyond the
  // clip edge.
  EXPECT_EQ(pixel(320, 10)[2], 255);
  EXPECT_NE(pixel(340, 10)[2], 255);  // clipped away
  // The text was moved down by 400 units, so its box starts at row 200.
  int ink = 0;
  for (int y = 200; y < 240; ++y) {
    for (int x = 0; x < 60; ++x) ink += pixel(x, y)[0] < 120 ? 1 : 0;
  }
  EXPECT_GT(ink, 20);

  const auto file = (TempDir() / "frame.png").string();
  ASSERT_TRUE(target.SavePng(file));
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPngSize(file, w, h));
  EXPECT_EQ(w, 360);
  EXPECT_EQ(h, 640);
  std::filesystem::remove_all(TempDir());
}

}  // namespace
}  // namespace engine::sdl
