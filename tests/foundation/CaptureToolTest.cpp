#include "foundation/CaptureTool.h"

#include "foundation/StorageTool.h"
#include "foundation/ToolTestEngine.h"
#include "platform/FrameSource.h"
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

namespace {

using platform::FrameSource;
using platform::Image;
using tess::CaptureTool;

class CaptureToolTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameSource::ResetInstance(); }
  void TearDown() override { FrameSource::ResetInstance(); }

  // A renderer stand-in: the last frame is a 90 x 160 picture numbered by the frames read.
  void InstallRenderer() {
    FrameSource::Instance().SetReader([this]() -> std::optional<Image> {
      ++reads_;
      Image frame = Image::Blank(90, 160, platform::PixelFormat::Rgba32);
      frame.pixels[0] = static_cast<std::uint8_t>(reads_);
      return frame;
    });
  }

  testing_support::ToolTestEngine engine_;
  int reads_ = 0;
};

TEST_F(CaptureToolTest, WritesTheLastFrameAsPng) {
  InstallRenderer();
  const std::string path = CaptureTool::FullScreen();
  EXPECT_EQ(path, tess::StorageTool::DefaultPath() + "screenshot.png");
  const auto back = platform::ImageFile::Load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 90);
  EXPECT_EQ(back->height, 160);
}

TEST_F(CaptureToolTest, NoFrameGivesEmptyPathAndALogLine) {
  FrameSource::Instance().SetReader([] { return std::optional<Image>{}; });
  EXPECT_EQ(CaptureTool::FullScreen(), "");
  EXPECT_EQ(engine_.Count(engine::Log::Level::Error), 1);
}

TEST_F(CaptureToolTest, RoutineReadsANextFrameThenSavesAFrameLater) {
  InstallRenderer();
  auto* owner = engine::GameObject::Create("Camera")->AddComponent<engine::Component>();
  int calls = 0;
  bool saved = false;
  std::string path;
  CaptureTool::FullScreen(*owner, [&](bool ok, const std::string& value) {
    ++calls;
    saved = ok;
    path = value;
  });
  EXPECT_EQ(reads_, 0);
  engine_.Step();
  EXPECT_EQ(reads_, 1);
  EXPECT_EQ(calls, 0);
  engine_.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(saved);
  EXPECT_EQ(platform::ImageFile::Load(path)->pixels[0], 1);
  engine_.Step(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(CaptureToolTest, RoutineReportsFailureAndStopsWithItsObject) {
  FrameSource::Instance().SetReader([] { return std::optional<Image>{}; });
  auto* owner = engine::GameObject::Create("Camera")->AddComponent<engine::Component>();
  int calls = 0;
  bool saved = true;
  CaptureTool::FullScreen(*owner, [&](bool ok, const std::string&) { ++calls; saved = ok; });
  engine_.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(saved);

  InstallRenderer();
  CaptureTool::FullScreen(*owner, [&](bool, const std::string&) { ++calls; });
  engine::GameObject::Destroy(&owner->gameObject());
  engine_.Step(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

TEST(CaptureToolDefault, DrawsTheCanvasWhenNoRendererIsInstalled) {
  testing_support::ToolTestEngine engine;
  platform::FrameSource::ResetInstance();

  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->transform().SetSizeDelta(canvas->GetComponent<engine::ui::Canvas>()->referenceResolution);
  auto* panel = engine::GameObject::Create("Panel", canvas);
  panel->AddComponent<engine::ui::Image>()->SetColor(engine::Color{0.8f, 0.1f, 0.1f, 1});
  panel->transform().SetAnchors({0, 0}, {1, 1});
  panel->transform().SetSizeDelta({0, 0});
  engine.Step();

  const std::string path = tess::CaptureTool::FullScreen();
  ASSERT_FALSE(path.empty());
  const auto shot = platform::ImageFile::Load(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 720);
  EXPECT_EQ(shot->height, 1280);
  const std::size_t centre = (640u * 720u + 360u) * 4u;
  EXPECT_GT(shot->pixels[centre], 150);  // the red panel, not a blank frame
  EXPECT_LT(shot->pixels[centre + 1], 80);
}

}  // namespace
