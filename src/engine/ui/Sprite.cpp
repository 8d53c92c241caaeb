/*
 * Loads sprites by resource path and shares them through one cache, so repeated requests return
 * the same object. A first request finds the file, has the image store load it, then copies the
 * pixel size and any 9-slice borders into the sprite. Every access goes through TheCache, which
 * starts afresh when the resource root has changed.
 */
#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/ImageStore.h"

namespace engine::ui {

namespace {
// Failed paths are kept in missing, so a file added later is not seen until the cache is cleared
// or the root changes.
struct Cache {
  std::filesystem::path root;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
  std::set<std::string, std::less<>> missing;
  nlohmann::json slices;
  bool slices_read = false;
};

// Sprites of the current resource folder (tests switch folders).
Cache& TheCache() {
  static Cache cache;
  if (cache.root != Resources::Root()) {
    cache = Cache{};
    cache.root = Resources::Root();
  }
  return cache;
}

const nlohmann::json& Slices() {
  Cache& c = TheCache();
  if (!c.slices_read) {
    // Set before reading, so an absent or malformed file is not read again on each new sprite.
    c.slices_read = true;
    const std::string text = Resources::Exists("Sprite/_slices") ? Resources::LoadText("Sprite/_slices") : "";
    // With exceptions turned off, bad JSON yields a discarded value, which becomes an empty
    // object: no sprite has borders then.
    c.slices = nlohmann::json::parse(text, nullptr, false);
    if (c.slices.is_discarded() || !c.slices.is_object()) c.slices = nlohmann::json::object();
  }
  return c.slices;
}
}  // namespace

std::shared_ptr<const Sprite> Sprites::Load(std::string_view path) {
  Cache& c = TheCache();
  if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
  if (c.missing.count(path)) return nullptr;
  const auto file = Resources::FindFile(path, {".png", ".jpg"});
  const int image = file ? sdl::ImageStore::Instance().Load(file->string()) : 0;
  // Image id 0 stands for failure, whether no file was found or the store could not load it.
  if (image == 0) {
    Log::Warning("sprite missing: " + std::string(path));
    c.missing.emplace(path);
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(path);
  sprite->image = image;
  const auto size = sdl::ImageStore::Instance().Size(image);
  sprite->width = static_cast<float>(size.w);
  sprite->height = static_cast<float>(size.h);
  std::string key = sprite->path;
  // The slice table is keyed without the folder: "Sprite/frame" is looked up as "frame".
  if (key.starts_with("Sprite/")) key = key.substr(7);
  const auto& slices = Slices();
  // An entry is [left, top, right, bottom]. One of another shape is ignored and the borders stay
  // 0.
  if (auto it = slices.find(key); it != slices.end() && it->is_array() && it->size() == 4) {
    const auto& b = *it;
    if (b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number()) {
      sprite->border_left = b[0].get<float>();
      sprite->border_top = b[1].get<float>();
      sprite->border_right = b[2].get<float>();
      sprite->border_bottom = b[3].get<float>();
    }
  }
  c.sprites.emplace(sprite->path, sprite);
  return sprite;
}

// Sprites still held elsewhere stay alive through their shared_ptr; the next Load makes a new
// object.
void Sprites::ClearCache() { TheCache() = Cache{}; }

}  // namespace engine::ui
