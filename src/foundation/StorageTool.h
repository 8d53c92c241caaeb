#pragma once
// The app's writable folder and the image files written into it. The writers never raise: a
// failure is logged and answered with false.

#include "platform/Image.h"

#include <string>

namespace tess {

class StorageTool {
 public:
  // The writable folder, ending in exactly one "/".
  static std::string DefaultPath();

  // Encode the image as it is and write the whole file (created or replaced).
  static bool SavePngDirt(const std::string& path, const platform::Image* image);
  static bool SaveJpgDirt(const std::string& path, const platform::Image* image);
  // Encode a 24-bit RGB copy of the image instead.
  static bool SavePngCopy(const std::string& path, const platform::Image* image);
  static bool SaveJpgCopy(const std::string& path, const platform::Image* image);
};

}  // namespace tess
