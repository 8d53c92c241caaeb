/*
 * Passes each call straight to the one shared sdl::Fonts instance and keeps nothing here, so a
 * font change or listener applies to the whole program.
 */
#include "engine/ui/Font.h"

#include "engine/sdl/Fonts.h"

namespace engine::ui {

void Font::RequestCharactersInTexture(std::string_view text, int size, bool bold) {
  sdl::Fonts::Instance().Prepare(text, size, bold);
}

int Font::OnTextureRebuilt(std::function<void()> listener) {
  return sdl::Fonts::Instance().OnRebuilt(std::move(listener));
}

void Font::RemoveListener(int token) { sdl::Fonts::Instance().RemoveListener(token); }

std::string Font::File() { return sdl::Fonts::Instance().FontFile(); }

std::string Font::Use(const std::string& file) { return sdl::Fonts::Instance().Use(file); }

}  // namespace engine::ui
