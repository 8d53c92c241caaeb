#pragma once
// A picture in memory: tightly packed 8-bit pixels, RGB or RGBA in byte order, top row first.
// The renderer hands frames out in this form and the image writers take it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class PixelFormat { Rgb24, Rgba32 };

struct Image {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba32;
  std::vector<std::uint8_t> pixels;

  static Image Blank(int width, int height, PixelFormat format);
  static int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgb24 ? 3 : 4; }
  std::size_t Pitch() const { return static_cast<std::size_t>(width) * BytesPerPixel(format); }
  bool Valid() const {
    return width > 0 && height > 0 && pixels.size() == Pitch() * static_cast<std::size_t>(height);
  }
  // A new image of the same size in 24-bit RGB (alpha dropped).
  Image ToRgb24() const;
};

}  // namespace platform
