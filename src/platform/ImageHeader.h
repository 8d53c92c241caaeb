#pragma once
// The pixel size a picture file declares in its header, read without decoding it, so that a
// downloaded picture can be refused before its pixels take any memory. PNG, JPEG, GIF, BMP and
// WebP are known.

#include <optional>
#include <string_view>

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;
};

class ImageHeader {
 public:
  // nullopt when the bytes are of no known format or their header is cut short.
  static std::optional<PixelSize> Size(std::string_view bytes);
};

}  // namespace platform
