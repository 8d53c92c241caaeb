/*
 * Checks where files are stored and how images are written as PNG and JPG. Images are built in
 * memory or taken from a sprite, saved under DefaultPath and loaded again to compare size and, for
 * PNG, alpha. Each test makes its own engine first, because the default path is that engine's
 * folder.
 */
#include "foundation/StorageTool.h"

#include "engine/DataFolder.h"

#include "foundation/ToolTestEngine.h"
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

namespace {

using platform::Image;
using platform::PixelFormat;
using tess::StorageTool;

Image Icon(int w, int h) {
  Image image = Image::Blank(w, h, PixelFormat::Rgba32);
  // Bytes count up and wrap at 256, so the first pixel is 0, 1, 2, 3 and its alpha is 3, which
  // tells kept alpha from dropped alpha later.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i);
  return image;
}

TEST(StorageTool, DefaultPathIsTheWritableFolderWithOneSlash) {
  testing_support::ToolTestEngine engine;
  const std::string path = StorageTool::DefaultPath();
  EXPECT_EQ(path, engine.Folder().string() + "/");
  // Two trailing slashes in the folder setting must still come out as one.
  engine::DataFolder::Override(engine.Folder().string() + "//");
  EXPECT_EQ(StorageTool::DefaultPath(), engine.Folder().string() + "/");
}

TEST(StorageTool, WritersReadBackWithTheImagesSize) {
  testing_support::ToolTestEngine engine;
  const Image image = Icon(48, 30);
  const struct {
    // The four writers share one signature, so a single loop can run them through a function
    // pointer.
    bool (*write)(const std::string&, const Image*);
    const char* name;
  } cases[] = {
      {StorageTool::SavePngDirt, "dirt.png"},
      {StorageTool::SavePngCopy, "icon.png"},
      {StorageTool::SaveJpgDirt, "dirt.jpg"},
      {StorageTool::SaveJpgCopy, "copy.jpg"},
  };
  for (const auto& c : cases) {
    const std::string path = StorageTool::DefaultPath() + c.name;
    ASSERT_TRUE(c.write(path, &image)) << c.name;
    const auto back = platform::ImageFile::Load(path);
    ASSERT_TRUE(back) << c.name;
    // Only the size is compared for all formats, since JPG is lossy and would not give the same
    // pixels back.
    EXPECT_EQ(back->width, 48) << c.name;
    EXPECT_EQ(back->height, 30) << c.name;
  }
  // The copy form drops alpha; the direct form keeps it.
  EXPECT_EQ(platform::ImageFile::Load(StorageTool::DefaultPath() + "icon.png")->pixels[3], 255);
  EXPECT_EQ(platform::ImageFile::Load(StorageTool::DefaultPath() + "dirt.png")->pixels[3], 3);
}

TEST(StorageTool, FailuresAnswerFalseAndLog) {
  testing_support::ToolTestEngine engine;
  const Image image = Icon(4, 4);
  EXPECT_FALSE(StorageTool::SavePngDirt(StorageTool::DefaultPath() + "a.png", nullptr));
  EXPECT_FALSE(StorageTool::SavePngCopy(StorageTool::DefaultPath() + "a.png", nullptr));
  // A null image is refused quietly; the log stays empty up to here.
  EXPECT_EQ(engine.Count(engine::Log::Level::Error), 0);
  const Image empty;
  EXPECT_FALSE(StorageTool::SavePngDirt(StorageTool::DefaultPath() + "a.png", &empty));
  EXPECT_FALSE(StorageTool::SaveJpgCopy(StorageTool::DefaultPath() + "no/dir/a.jpg", &image));
  // One line for the image without pixels and one for the folder that does not exist.
  EXPECT_EQ(engine.Count(engine::Log::Level::Error), 2);
}

}  // namespace

#include "engine/ui/Sprite.h"

namespace {

TEST(StorageTool, IconExportFromASprite) {
  testing_support::ToolTestEngine engine;
  const auto sprite = engine::ui::Sprites::Load("Sprite/head_1");
  ASSERT_TRUE(sprite);
  // The sprite refers to its image by a store id; the pixels must be fetched from the store before
  // a writer can take them.
  const auto pixels = platform::ImageFile::FromStore(sprite->image);
  ASSERT_TRUE(pixels);
  const std::string path = StorageTool::DefaultPath() + "icon.png";
  ASSERT_TRUE(StorageTool::SavePngCopy(path, &*pixels));
  const auto back = platform::ImageFile::Load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, static_cast<int>(sprite->width));
  EXPECT_EQ(back->height, static_cast<int>(sprite->height));
  // An id the store does not hold gives no image.
  EXPECT_FALSE(platform::ImageFile::FromStore(-5));
}

}  // namespace
