#pragma once
// Packaged resources by path without extension under the asset folder: "Config/const_int" is
// assets/Config/const_int.json (texts may also be .txt). The folder is TESS_ASSET_DIR from the
// build, or the environment variable TESS_ASSETS, or one set with SetRoot (tests).
// A missing resource gives one log line with its path and an empty result.
// Paths with ".." or a leading "/" are refused, so a name from outside cannot leave the folder.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Layout;

class Resources {
 public:
  static std::filesystem::path Root();
  // An empty path returns to the default root; clears the caches.
  static void SetRoot(const std::filesystem::path& root);

  // The file of a resource with the first extension that exists (".png", ".ogg" ...), without
  // logging; nullopt when there is none.
  static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                       std::initializer_list<std::string_view> extensions);
  static bool Exists(std::string_view path);
  // A text resource (.json, then .txt); "" and a log line when missing.
  static std::string LoadText(std::string_view path);
  // A parsed layout (cached); nullptr and a log line when missing or not valid JSON.
  static std::shared_ptr<const Layout> LoadLayout(std::string_view path);
  static void ClearCache();
};

}  // namespace engine
