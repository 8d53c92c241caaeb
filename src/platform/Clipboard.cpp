#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {

namespace {

// The clipboard lives in SDL's video subsystem; tools may run before any window exists.
bool EnsureVideo() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool Clipboard::SetText(const std::string& text, std::string* error) {
  if (EnsureVideo() && SDL_SetClipboardText(text.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

std::string Clipboard::GetText() {
  if (!EnsureVideo()) return {};
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string out(text);
  SDL_free(text);
  return out;
}

}  // namespace platform
