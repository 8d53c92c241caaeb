// SDL's per-user writable folder, the only SDL call the engine core needs.

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

std::string PrefPath(const char* org, const char* app) {
  const std::unique_ptr<char, decltype(&SDL_free)> path{SDL_GetPrefPath(org, app), &SDL_free};
  return path ? std::string(path.get()) : std::string();
}

}  // namespace engine::sdl
