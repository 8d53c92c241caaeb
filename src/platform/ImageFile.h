#pragma once
// PNG and JPEG files through SDL_image.

#include "platform/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class ImageFile {
 public:
  // Write the whole file, replacing it; throw std::runtime_error with the encoder's message.
  static void SavePng(const std::string& path, const Image& image);
  static void SaveJpg(const std::string& path, const Image& image, int quality = kJpegQuality);
  // Reads any format SDL_image knows, as RGBA; nothing when the file cannot be read.
  static std::optional<Image> Load(const std::string& path);
  // The same for a picture in memory (a downloaded one).
  static std::optional<Image> Decode(std::string_view bytes);
  // The pixels of an image of the engine's image store (a sprite's `image`), as RGBA; nothing
  // for an unknown id.
  static std::optional<Image> FromStore(int imageId);
  // A new image of the engine's image store holding a copy of the pixels; 0 when it cannot be
  // made. It is kept for the process, as sprites are.
  static int ToStore(const Image& image);

  // libjpeg's own default quality.
  static constexpr int kJpegQuality = 75;
};

}  // namespace platform
