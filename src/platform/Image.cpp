/*
 * Builds zero-filled pictures and reduces RGBA ones to RGB by copying three of every four bytes; a
 * picture already in RGB comes back as a plain copy.
 */
#include "platform/Image.h"

namespace platform {

Image Image::Blank(int width, int height, PixelFormat format) {
  Image image;
  image.width = width;
  image.height = height;
  image.format = format;
  image.pixels.assign(image.Pitch() * static_cast<std::size_t>(height > 0 ? height : 0), 0);
  return image;
}

Image Image::ToRgb24() const {
  if (format == PixelFormat::Rgb24) return *this;
  Image out = Blank(width, height, PixelFormat::Rgb24);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The second bound ends the copy when the buffer holds fewer pixels than the size promises.
  for (std::size_t i = 0; i < count && 4 * i + 3 < pixels.size(); ++i) {
    out.pixels[3 * i] = pixels[4 * i];
    out.pixels[3 * i + 1] = pixels[4 * i + 1];
    out.pixels[3 * i + 2] = pixels[4 * i + 2];
  }
  return out;
}

}  // namespace platform
