/*
 * Finds the writable folder and saves images to files. The four public savers differ only in the
 * format and copy flag they hand to one shared writer, which turns an exception into a log line
 * and false.
 */
#include "foundation/StorageTool.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "platform/ImageFile.h"

#include <exception>

namespace tess {

namespace {

enum class Encoding { Png, Jpg };

bool Write(const std::string& path, const platform::Image* image, Encoding encoding, bool copy) {
  // A null image gives false without a log line, unlike a failed save.
  if (!image) return false;
  try {
    const platform::Image& source = *image;
    // Without a copy this stays an empty image and encoded refers to the caller's own.
    const platform::Image rgb = copy ? source.ToRgb24() : platform::Image{};
    const platform::Image& encoded = copy ? rgb : source;
    if (encoding == Encoding::Png) {
      platform::ImageFile::SavePng(path, encoded);
    } else {
      platform::ImageFile::SaveJpg(path, encoded);
    }
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("StorageTool: ") + e.what());
    return false;
  }
}

}  // namespace

// A folder of just "/" is stripped to nothing and comes back as "/".
std::string StorageTool::DefaultPath() {
  std::string path = engine::DataFolder::Path().string();
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path + "/";
}

bool StorageTool::SavePngDirt(const std::string& path, const platform::Image* image) {
  return Write(path, image, Encoding::Png, false);
}

bool StorageTool::SaveJpgDirt(const std::string& path, const platform::Image* image) {
  return Write(path, image, Encoding::Jpg, false);
}

bool StorageTool::SavePngCopy(const std::string& path, const platform::Image* image) {
  return Write(path, image, Encoding::Png, true);
}

bool StorageTool::SaveJpgCopy(const std::string& path, const platform::Image* image) {
  return Write(path, image, Encoding::Jpg, true);
}

}  // namespace tess
