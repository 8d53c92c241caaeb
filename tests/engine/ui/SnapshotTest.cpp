/*
 * Renders the demo layout offscreen and checks the result as a picture: the size of the saved PNG,
 * enough dark pixels where text belongs, and the colour of one button pixel. The layout has to
 * load and step before the picture is taken. The size read back from the PNG then gives the row
 * width for indexing the raw pixels, and object rectangles are converted to picture coordinates
 * before sampling.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

const std::string kDemo = (TestEngine::Fixtures() / "ui" / "Demo.json").string();

// Pixels darker than the paper behind them, in a canvas rectangle of the picture.
int InkPixels(const std::vector<std::uint8_t>& rgb, int width, const ScreenRect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x) {
      // Three bytes a pixel, with rows packed one after another. The rectangle must lie inside the
      // picture, because the index is not checked.
      const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      n += p[0] < 110 && p[1] < 110 && p[2] < 110;
    }
  }
  return n;
}

TEST(Snapshot, DemoRendersTheWrappedTextButtonsAndList) {
  TestEngine game;
  LogCapture log;
  GameObject* demo = Snapshot::Show(kDemo);
  ASSERT_NE(demo, nullptr);
  game.StepFrames(2);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  const auto file = (game.TempDir("snap") / "demo.png").string();
  ASSERT_TRUE(Snapshot::SavePng(file));
  int w = 0, h = 0;
  ASSERT_TRUE(engine::sdl::ReadPngSize(file, w, h));
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 1280);

  const auto rgb = Snapshot::ReadRgb(w, h);
  GameObject* content = game.Find("Canvas/Popup/Content");
  ASSERT_NE(content, nullptr);
  const ScreenRect text_area = CanvasRenderer::ToScreen(content->transform().worldRect());
  EXPECT_GT(content->GetComponent<Text>()->preferredHeight(), 5 * 30);  // wrapped to many lines
  EXPECT_GT(InkPixels(rgb, w, text_area), 2000);
  // The first row shows above the popup, and the primary button is cinnabar.
  const ScreenRect row = CanvasRenderer::ToScreen(game.Find("Canvas/List/Viewport/Content/Row0/Name")->transform().worldRect());
  EXPECT_GT(InkPixels(rgb, w, row), 100);
  const ScreenRect go = CanvasRenderer::ToScreen(game.Find("Canvas/Popup/Buttons/Go")->transform().worldRect());
  const std::uint8_t* p = &rgb[(static_cast<std::size_t>(go.y + 8) * w + static_cast<int>(go.x + 30)) * 3];
  EXPECT_NEAR(p[0], 0xA5, 8);
  EXPECT_NEAR(p[1], 0x35, 8);
}

}  // namespace
