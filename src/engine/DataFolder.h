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

// A fresh, empty writable folder under the system's temporary folder for as long as it lives;
// it is removed with everything in it afterwards. Tests and benchmarks use one each. As the
// process default it also becomes TESS_DATA_DIR, which child processes inherit.
class TempDataFolder {
 public:
  explicit TempDataFolder(bool processDefault = false);
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
