/*
 * Settles the data folder on the first Path call and keeps that choice until Override replaces or
 * clears it. TempDataFolder builds on this to give the process a fresh folder, which it deletes at
 * the end of its own life.
 */
#include "engine/DataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <optional>
#include <string>
#include <system_error>

namespace engine::sdl {
std::string PrefPath(const char* org, const char* app);  // engine/sdl/PrefPath.cpp
}

namespace engine {

namespace {

std::optional<std::filesystem::path>& Current() {
  static std::optional<std::filesystem::path> current;
  return current;
}

std::filesystem::path DefaultFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TESS_DATA_DIR"); env != nullptr && *env != '\0') {
    return env;
  }
  const std::string pref = sdl::PrefPath("tessarine", "tessarine");
  if (!pref.empty()) return pref;
  return std::filesystem::temp_directory_path() / "tessarine";
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
  auto& current = Current();
  if (!current) {
    current = DefaultFolder();
    // With an error code the call does not throw on a file system error; the path is returned even
    // if the folder could not be made.
    std::error_code ec;
    std::filesystem::create_directories(*current, ec);
  }
  return *current;
}

void DataFolder::Override(const std::filesystem::path& folder) {
  // An empty argument stops at this reset, so the next Path call works out the default again.
  Current().reset();
  if (!folder.empty()) {
    Current() = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
}

TempDataFolder::TempDataFolder(bool processDefault) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tess-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
  if (processDefault) setenv("TESS_DATA_DIR", path_.c_str(), 1);
  DataFolder::Override(path_);
}

TempDataFolder::~TempDataFolder() {
  DataFolder::Override({});
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
