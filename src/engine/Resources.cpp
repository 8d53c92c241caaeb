/*
 * Turns resource paths into files under one asset folder, and layout files into parsed layouts.
 * The folder and the layout cache live in one process-wide state. File lookups pass SafePath
 * before they touch the disk, then try the extensions in the order given. LoadText reads the file
 * that was found, and LoadLayout adds parsing and the cache on top.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/Layout.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct ResourceState {
  std::filesystem::path root;
  std::unordered_map<std::string, std::shared_ptr<const Layout>> layouts;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

std::filesystem::path DefaultRoot() {
  if (const char* env = std::getenv("TESS_ASSETS"); env != nullptr && *env != '\0') return env;
  return TESS_ASSET_DIR;
}

// Names from data must stay inside the asset folder.
bool SafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::string_view rest = path;
  // Checks one segment per turn: "a/../b" passes "a" and then fails on "..", while "a//b" fails on
  // the empty segment.
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const auto part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, not nullopt, so LoadText returns it without a log line.
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path Resources::Root() {
  auto& state = State();
  // An empty root means not resolved yet; the default is worked out here and kept until the next
  // SetRoot.
  if (state.root.empty()) state.root = DefaultRoot();
  return state.root;
}

void Resources::SetRoot(const std::filesystem::path& root) {
  State().root = root;
  ClearCache();
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
  if (!SafePath(path)) return std::nullopt;
  const auto base = Root() / std::filesystem::path(std::string(path));
  for (const auto ext : extensions) {
    auto file = base;
    // Appends instead of replacing an extension, so "a.b" becomes "a.b.json".
    file += std::string(ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return FindFile(path, {".json", ".txt"}).has_value(); }

std::string Resources::LoadText(std::string_view path) {
  if (!SafePath(path)) {
    Log::Error("resource path refused: \"" + std::string(path) + "\"");
    return {};
  }
  const auto file = FindFile(path, {".json", ".txt"});
  std::optional<std::string> text;
  if (file) text = ReadFile(*file);
  if (!text) {
    Log::Error("resource missing: " + std::string(path));
    return {};
  }
  return std::move(*text);
}

std::shared_ptr<const Layout> Resources::LoadLayout(std::string_view path) {
  auto& state = State();
  const std::string key(path);
  if (const auto it = state.layouts.find(key); it != state.layouts.end()) return it->second;
  // Asking first keeps a missing layout to one log line here; LoadText would write its own as
  // well.
  if (!Exists(path)) {
    Log::Error("layout missing: " + key);
    return nullptr;
  }
  auto layout = Layout::Parse(LoadText(path), key);
  // A failed parse is not stored, so the next call reads the file again.
  if (layout) state.layouts.emplace(key, layout);
  return layout;
}

void Resources::ClearCache() { State().layouts.clear(); }

}  // namespace engine
