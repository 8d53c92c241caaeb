#pragma once
// The app's writable folder: SDL's per-user pref path, or the folder named by the environment
// variable TESS_DATA_DIR, or one set by Override (tests). Created when first asked for.

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  static const std::filesystem::path& Path();
  // An empty path returns to the default (TESS_DATA_DIR or SDL's pref path).
  static void Override(const std::filesystem::path& folder);
};

}  // namespace engine
