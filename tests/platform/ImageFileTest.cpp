/*
 * Saves small generated pictures with ImageFile in a directory of the test's own and reads them
 * back. PNG must return the same pixels, JPEG the same size. Saving reports a failure by throwing,
 * while loading a file that is not there returns an empty result. The last test reads sizes
 * through ImageHeader and takes a picture through Decode, ToStore and FromStore.
 */
#include "platform/ImageFile.h"
#include "platform/ImageHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using platform::Image;
using platform::ImageFile;
using platform::PixelFormat;

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep runs at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("tess-image-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// Writes a ramp into the first channel alone and makes four-byte pixels opaque. 37 by 21 is 777
// pixels, so the ramp wraps at 256 three times.
Image Gradient(int w, int h, PixelFormat format) {
  Image image = Image::Blank(w, h, format);
  const int bpp = Image::BytesPerPixel(format);
  for (int i = 0; i < w * h; ++i) {
    image.pixels[static_cast<std::size_t>(i * bpp)] = static_cast<std::uint8_t>(i % 256);
    if (bpp == 4) image.pixels[static_cast<std::size_t>(i * bpp + 3)] = 255;
  }
  return image;
}

TEST_F(ImageFileTest, PngReadsBackWithItsSizeAndPixels) {
  for (const PixelFormat format : {PixelFormat::Rgba32, PixelFormat::Rgb24}) {
    const Image image = Gradient(37, 21, format);
    ImageFile::SavePng(Path("a.png"), image);
    const auto back = ImageFile::Load(Path("a.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 21);
    // Both sides are brought to Rgb24 first, so the test does not depend on the format Load
    // chooses.
    EXPECT_EQ(back->ToRgb24().pixels, image.ToRgb24().pixels);
  }
}

TEST_F(ImageFileTest, JpegReadsBackWithItsSize) {
  // JPEG is lossy, so only the size can be compared exactly.
  ImageFile::SaveJpg(Path("a.jpg"), Gradient(64, 48, PixelFormat::Rgb24));
  const auto back = ImageFile::Load(Path("a.jpg"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 64);
  EXPECT_EQ(back->height, 48);
}

TEST_F(ImageFileTest, BadImagesAndPathsRaise) {
  EXPECT_THROW(ImageFile::SavePng(Path("x.png"), Image{}), std::runtime_error);
  Image torn = Gradient(4, 4, PixelFormat::Rgba32);
  // 4 by 4 pixels of 4 bytes need 64 bytes; with 10 left, the buffer no longer fits the declared
  // size.
  torn.pixels.resize(10);
  EXPECT_THROW(ImageFile::SavePng(Path("x.png"), torn), std::runtime_error);
  // SavePng does not create missing directories.
  EXPECT_THROW(ImageFile::SavePng(Path("no/such/dir/x.png"), Gradient(2, 2, PixelFormat::Rgb24)),
               std::runtime_error);
  EXPECT_FALSE(ImageFile::Load(Path("missing.png")));
}

// The declared size is read from the header alone, for the formats a server sends icons in; a
// header cut short or an unknown format declares nothing.
TEST_F(ImageFileTest, TheHeaderTellsThePixelSizeWithoutDecoding) {
  ImageFile::SavePng(Path("a.png"), Gradient(37, 21, PixelFormat::Rgba32));
  ImageFile::SaveJpg(Path("a.jpg"), Gradient(64, 48, PixelFormat::Rgb24));
  const auto bytes = [this](const char* name) {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  struct Case {
    std::string bytes;
    int width, height;
  };
  const std::string png = bytes("a.png");
  // GIF stores its size low byte first: 05 01 is 0x0105, or 261. The length 10 is given so that
  // the closing zero byte stays in the string. The PNG cut at 20 bytes still holds the width but
  // ends before the height, so it must declare nothing.
  for (const Case& c : {Case{png, 37, 21}, Case{bytes("a.jpg"), 64, 48},
                        Case{std::string("GIF89a\x05\x01\x03\x00", 10), 261, 3}, Case{png.substr(0, 20), 0, 0},
                        Case{"not a picture", 0, 0}}) {
    const auto size = platform::ImageHeader::Size(c.bytes);
    // A missing size is compared as 0 by 0, which lets one loop serve good and bad headers.
    EXPECT_EQ(size ? size->width : 0, c.width);
    EXPECT_EQ(size ? size->height : 0, c.height);
  }
  const auto decoded = ImageFile::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 37);
  const auto stored = ImageFile::FromStore(ImageFile::ToStore(*decoded));
  ASSERT_TRUE(stored);
  // Raw pixels are compared without ToRgb24, so the store has to keep the fourth channel as well.
  EXPECT_EQ(stored->pixels, Gradient(37, 21, PixelFormat::Rgba32).pixels) << "the store holds the same picture";
}

}  // namespace
