#pragma once
// Paints upright quads of one colour straight into a 32-bit ARGB surface: fills and tinted,
// alpha-blended copies of images (bilinear when scaled). The software renderer's general blitters are
// several times slower for the UI's mix of 9-slice pieces, glyphs and dimmers.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/ui/Mesh.h"

struct SDL_Surface;

namespace engine::sdl {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
};

// Where one destination pixel samples its source: between pixels a and b, weight w (0..256) on b.
struct PainterTap {
  int a, b;
  std::uint32_t w;
};

class SurfacePainter {
 public:
  explicit SurfacePainter(SDL_Surface* target = nullptr) : target_(target) {}
  void SetTarget(SDL_Surface* target) { target_ = target; }

  void Fill(const PixelRect& area, ui::Color32 color);
  // Copies the source rectangle (in source pixels, may be fractional) onto dst, clipped. A source
  // rectangle of one colour (the middle of a 9-slice frame) becomes a fill; version tells when
  // the source's pixels changed.
  void Copy(SDL_Surface* source, int version, float sx, float sy, float sw, float sh, float dx, float dy,
            float dw, float dh, ui::Color32 tint, const PixelRect& clip);
  void Fill(float dx, float dy, float dw, float dh, ui::Color32 color, const PixelRect& clip);

 private:
  // The one colour (ARGB) of a source rectangle, or nothing when it has several.
  const std::uint32_t* UniformColor(SDL_Surface* source, int version, int x0, int y0, int x1, int y1);

  SDL_Surface* target_;
  std::vector<PainterTap> columns_, rows_;
  struct Uniform {
    bool one = false;
    std::uint32_t argb = 0;
  };
  std::map<std::tuple<const SDL_Surface*, int, int, int, int, int>, Uniform> uniform_;
};

}  // namespace engine::sdl
