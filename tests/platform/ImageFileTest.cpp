#include "platform/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using platform::Image;
using platform::ImageFile;
using platform::PixelFormat;

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tess-image-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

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
    EXPECT_EQ(back->ToRgb24().pixels, image.ToRgb24().pixels);
  }
}

TEST_F(ImageFileTest, JpegReadsBackWithItsSize) {
  ImageFile::SaveJpg(Path("a.jpg"), Gradient(64, 48, PixelFormat::Rgb24));
  const auto back = ImageFile::Load(Path("a.jpg"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 64);
  EXPECT_EQ(back->height, 48);
}

TEST_F(ImageFileTest, BadImagesAndPathsRaise) {
  EXPECT_THROW(ImageFile::SavePng(Path("x.png"), Image{}), std::runtime_error);
  Image torn = Gradient(4, 4, PixelFormat::Rgba32);
  torn.pixels.resize(10);
  EXPECT_THROW(ImageFile::SavePng(Path("x.png"), torn), std::runtime_error);
  EXPECT_THROW(ImageFile::SavePng(Path("no/such/dir/x.png"), Gradient(2, 2, PixelFormat::Rgb24)),
               std::runtime_error);
  EXPECT_FALSE(ImageFile::Load(Path("missing.png")));
}

}  // namespace
