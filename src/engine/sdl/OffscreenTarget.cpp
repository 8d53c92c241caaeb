/*
 * Sets up a chain of three objects: a memory surface, SDL's software renderer bound to it, and the
 * engine's Renderer, which is given both. Draw sends a list through that chain, and the pixels are
 * then read straight from the surface. If a link cannot be made, the later ones stay empty and
 * IsReady reports false.
 */
#include "engine/sdl/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/sdl/Renderer.h"

namespace engine::sdl {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDestroy {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
}  // namespace

// Order matters: members are destroyed last to first, so the drawer's textures go before the SDL
// renderer, and that goes before the surface it draws into. Move assignment relies on this.
struct OffscreenTarget::Impl {
  std::unique_ptr<SDL_Surface, SurfaceFree> surface;
  std::unique_ptr<SDL_Renderer, RendererDestroy> renderer;
  std::unique_ptr<Renderer> drawer;
};

OffscreenTarget::OffscreenTarget(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (impl_->surface) impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
  if (!impl_->renderer) {
    Log::Error(std::string("no off-screen renderer: ") + SDL_GetError());
    return;
  }
  impl_->drawer = std::make_unique<Renderer>(impl_->renderer.get(), impl_->surface.get());
}

OffscreenTarget::~OffscreenTarget() {
  // impl_ is null once the target has been moved from.
  if (!impl_) return;
  impl_->drawer.reset();
  impl_->renderer.reset();
}

OffscreenTarget::OffscreenTarget(OffscreenTarget&&) noexcept = default;
OffscreenTarget& OffscreenTarget::operator=(OffscreenTarget&&) noexcept = default;

bool OffscreenTarget::IsReady() const { return impl_ && impl_->drawer != nullptr; }
int OffscreenTarget::Width() const { return impl_->surface ? impl_->surface->w : 0; }
int OffscreenTarget::Height() const { return impl_->surface ? impl_->surface->h : 0; }

void OffscreenTarget::Draw(const ui::DrawList& list) {
  if (!impl_->drawer) return;
  impl_->drawer->Draw(list);
  // SDL queues drawing commands; without the flush, SavePng or ReadRgb could miss the last of
  // them.
  SDL_RenderFlush(impl_->renderer.get());
}

bool OffscreenTarget::SavePng(const std::string& file) const {
  if (!impl_->surface) return false;
  if (IMG_SavePNG(impl_->surface.get(), file.c_str()) != 0) {
    Log::Error("cannot write " + file + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::vector<std::uint8_t> OffscreenTarget::ReadRgb() const {
  std::vector<std::uint8_t> rgb;
  SDL_Surface* s = impl_->surface.get();
  if (!s) return rgb;
  rgb.resize(static_cast<std::size_t>(s->w) * s->h * 3);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are found by pitch, in bytes, as they may be padded; the output has no padding.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(row[x], s->format, &r, &g, &b);
      // In a picture 4 pixels wide, the pixel at x = 1, y = 2 starts at byte (2 * 4 + 1) * 3 = 27.
      // Alpha is dropped.
      std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * s->w + x) * 3];
      out[0] = r;
      out[1] = g;
      out[2] = b;
    }
  }
  SDL_UnlockSurface(s);
  return rgb;
}

bool ReadPngSize(const std::string& file, int& w, int& h) {
  // Cleared first, so a failed read leaves 0 x 0 rather than old values.
  w = h = 0;
  std::unique_ptr<SDL_Surface, SurfaceFree> s(IMG_Load(file.c_str()));
  if (!s) return false;
  w = s->w;
  h = s->h;
  return true;
}

}  // namespace engine::sdl
