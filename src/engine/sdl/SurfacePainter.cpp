/*
 * Draws on the CPU, pixel by pixel, with integer blending. Float rectangles are rounded to whole
 * pixels, cut to the clip and the target, and only then painted. A strongly enlarged copy whose
 * source holds a single colour is handed to the fill; other copies build one tap table for columns
 * and one for rows and combine them per pixel. Those tables are scratch, rewritten by each copy
 * that samples, while the results of colour scans persist between calls. A target has to be set
 * first, as clipping reads its size.
 */
#include "engine/sdl/SurfacePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::sdl {

namespace {

// Divides by 255 without a division, rounding down, exact for a product of two bytes: 255 * 255 =
// 65025 gives (65025 + 1 + 254) >> 8 = 255, so full times full stays full.
inline std::uint32_t Div255(std::uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// Blends an 0x00RRGGBB colour with alpha a (0..255) over an opaque pixel, red and blue in one
// multiply and green in another.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t rgb, std::uint32_t a) {
  // Stretches 0..255 to 0..256 so that the shift by 8 is exact at both ends: 255 becomes 256 and
  // leaves the old pixel weight 0, 128 becomes 129, 127 stays.
  const std::uint32_t a256 = a + (a >> 7);
  const std::uint32_t ia = 256 - a256;
  const std::uint32_t rb = (((rgb & 0xFF00FFu) * a256 + (dst & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((rgb & 0x00FF00u) * a256 + (dst & 0x00FF00u) * ia) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

// (p * (256 - w) + q * w) / 256 per channel.
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
  const std::uint32_t iw = 256 - w;
  const std::uint32_t rb = ((((p & 0xFF00FFu) * iw) + ((q & 0xFF00FFu) * w)) >> 8) & 0xFF00FFu;
  // Alpha and green are moved down before multiplying to make room for the product, which lands
  // them back in their own bytes, so this half needs a mask but no shift.
  const std::uint32_t ag = ((((p >> 8) & 0xFF00FFu) * iw) + (((q >> 8) & 0xFF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

// Where each destination pixel centre samples the source, between two neighbours.
void Taps(std::vector<PainterTap>& out, int first, int count, float start, float step, int lo, int hi) {
  out.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // first counts the pixels clipped off before the visible part, so clipping doesn't shift the
    // image. The halves convert between pixel edges and centres: with start 0 and step 2, pixel 0
    // gives f = 0.5, so a = 0 and w = 128, an even mix of pixels 0 and 1.
    const float f = start + (first + i + 0.5f) * step - 0.5f;
    const float fl = std::floor(f);
    int a = static_cast<int>(fl);
    std::uint32_t w = static_cast<std::uint32_t>((f - fl) * 256);
    // Samples outside lo..hi stick to the border pixel, so neighbours of the source rectangle
    // don't leak in. hi is the last usable index, not one past it.
    if (a < lo) {
      a = lo;
      w = 0;
    }
    if (a >= hi) {
      a = hi;
      w = 0;
    }
    out[i] = {a, std::min(a + 1, hi), w};
  }
}

PixelRect Bounds(const SDL_Surface* s) { return {0, 0, s->w, s->h}; }

// Rectangles that don't meet give x0 >= x1 or y0 >= y1, and cutting such a result again keeps it
// empty.
PixelRect Intersect(PixelRect a, const PixelRect& b) {
  a.x0 = std::max(a.x0, b.x0);
  a.y0 = std::max(a.y0, b.y0);
  a.x1 = std::min(a.x1, b.x1);
  a.y1 = std::min(a.y1, b.y1);
  return a;
}

inline std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

}  // namespace

void SurfacePainter::Fill(const PixelRect& requested, ui::Color32 c) {
  const PixelRect area = Intersect(requested, Bounds(target_));
  if (area.x0 >= area.x1 || area.y0 >= area.y1 || c.a == 0) return;
  const std::uint32_t rgb = (static_cast<std::uint32_t>(c.r) << 16) | (c.g << 8) | c.b;
  const std::uint32_t a256 = c.a + (c.a >> 7);
  const std::uint32_t ia = 256 - a256;
  const std::uint32_t rb_part = (rgb & 0xFF00FFu) * a256, g_part = (rgb & 0x00FF00u) * a256;
  if (c.a == 255) {
    // One row by hand, the others copied from it (memcpy is far faster than a store loop).
    std::uint32_t* first = Row(target_, area.y0) + area.x0;
    std::fill(first, first + (area.x1 - area.x0), 0xFF000000u | rgb);
    const std::size_t bytes = static_cast<std::size_t>(area.x1 - area.x0) * sizeof(std::uint32_t);
    for (int y = area.y0 + 1; y < area.y1; ++y) std::memcpy(Row(target_, y) + area.x0, first, bytes);
    return;
  }
  for (int y = area.y0; y < area.y1; ++y) {
    std::uint32_t* row = Row(target_, y);
    int x = area.x0;
    // Two pixels a step: each 16-bit lane of a 64-bit word holds one channel with room to multiply.
    const std::uint64_t rb2 = (static_cast<std::uint64_t>(rb_part) << 32) | rb_part;
    const std::uint64_t g2 = (static_cast<std::uint64_t>(g_part) << 32) | g_part;
    constexpr std::uint64_t kRb = 0x00FF00FF00FF00FFull, kG = 0x0000FF000000FF00ull;
    constexpr std::uint64_t kAlpha = 0xFF000000FF000000ull;
    for (; x + 1 < area.x1; x += 2) {
      std::uint64_t d;
      std::memcpy(&d, row + x, sizeof d);
      // As ia and a256 add up to 256, no channel's sum exceeds 255 * 256 = 65280 and none carries
      // into the next lane. With c.a = 128, white over black gives (255 * 129) >> 8 = 128.
      d = kAlpha | ((((d & kRb) * ia + rb2) >> 8) & kRb) | ((((d & kG) * ia + g2) >> 8) & kG);
      std::memcpy(row + x, &d, sizeof d);
    }
    for (; x < area.x1; ++x) {
      const std::uint32_t d = row[x];
      row[x] = 0xFF000000u | ((((d & 0xFF00FFu) * ia + rb_part) >> 8) & 0xFF00FFu) |
               ((((d & 0x00FF00u) * ia + g_part) >> 8) & 0x00FF00u);
    }
  }
}

void SurfacePainter::Fill(float dx, float dy, float dw, float dh, ui::Color32 color, const PixelRect& clip) {
  // Edges are rounded rather than the size, so quads that share an edge meet without gap or
  // overlap: dx 10.4 with dw 5.3 covers 10 to 16, and a neighbour at 15.7 starts at 16.
  const PixelRect area{static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)),
                       static_cast<int>(std::lround(dx + dw)), static_cast<int>(std::lround(dy + dh))};
  Fill(Intersect(area, clip), color);
}

const std::uint32_t* SurfacePainter::UniformColor(SDL_Surface* source, int version, int x0, int y0, int x1,
                                                 int y1) {
  x0 = std::clamp(x0, 0, source->w);
  x1 = std::clamp(x1, 0, source->w);
  y0 = std::clamp(y0, 0, source->h);
  y1 = std::clamp(y1, 0, source->h);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  // The version is part of the key, so changed pixels get a fresh scan. Negative results are
  // stored too, which spares a many-coloured rectangle a repeated scan while its entry lasts.
  auto [it, fresh] = uniform_.try_emplace({source, version, x0, y0, x1, y1});
  if (fresh) {
    const std::uint32_t first = Row(source, y0)[x0];
    bool one = true;
    for (int y = y0; y < y1 && one; ++y) {
      const std::uint32_t* row = Row(source, y);
      for (int x = x0; x < x1 && one; ++x) one = row[x] == first;
    }
    it->second = {one, first};
    if (uniform_.size() > 4096) uniform_.clear();  // images come and go; keep it small
  }
  return it->second.one ? &it->second.argb : nullptr;
}

void SurfacePainter::Copy(SDL_Surface* source, int version, float sx, float sy, float sw, float sh, float dx,
                          float dy, float dw, float dh, ui::Color32 tint, const PixelRect& clip) {
  const float scaled = (dw * dh) / std::max(1.0f, sw * sh);
  // Compares areas: 8 x 8 shown at 32 x 32 gives 1024 / 64 = 16 and is scanned, while a copy near
  // its own size goes straight to sampling.
  if (scaled > 4) {
    const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
    const int x1 = static_cast<int>(std::ceil(sx + sw)), y1 = static_cast<int>(std::ceil(sy + sh));
    if (const std::uint32_t* c = UniformColor(source, version, x0, y0, x1, y1)) {
      const ui::Color32 color{static_cast<std::uint8_t>(Div255(((*c >> 16) & 0xFF) * tint.r)),
                              static_cast<std::uint8_t>(Div255(((*c >> 8) & 0xFF) * tint.g)),
                              static_cast<std::uint8_t>(Div255((*c & 0xFF) * tint.b)),
                              static_cast<std::uint8_t>(Div255((*c >> 24) * tint.a))};
      Fill(dx, dy, dw, dh, color, clip);
      return;
    }
  }
  const PixelRect whole{static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)),
                        static_cast<int>(std::lround(dx + dw)), static_cast<int>(std::lround(dy + dh))};
  const PixelRect area = Intersect(Intersect(whole, clip), Bounds(target_));
  if (area.x0 >= area.x1 || area.y0 >= area.y1 || tint.a == 0 || sw <= 0 || sh <= 0) return;
  // Uses the rounded width, so the steps spread the source over the pixels really covered. It
  // can't be 0 here, because area lies inside whole and isn't empty.
  const float width = static_cast<float>(whole.x1 - whole.x0);
  const float height = static_cast<float>(whole.y1 - whole.y0);
  const float kx = sw / width, ky = sh / height;
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255;
  auto put = [&](std::uint32_t* dst, std::uint32_t s) {
    std::uint32_t a = s >> 24;
    if (a == 0) return;
    std::uint32_t rgb = s & 0xFFFFFFu;
    if (!plain) {
      rgb = (Div255(((s >> 16) & 0xFF) * tint.r) << 16) | (Div255(((s >> 8) & 0xFF) * tint.g) << 8) |
            Div255((s & 0xFF) * tint.b);
    }
    if (tint.a != 255) a = Div255(a * tint.a);
    *dst = a == 255 ? (0xFF000000u | rgb) : Blend(*dst, rgb, a);
  };
  // First and last source pixels the copy may read, both inclusive: sx 4 and sw 3 give 4 and 6.
  // Fractional edges widen the range to whole pixels.
  const int lo_x = std::clamp(static_cast<int>(std::floor(sx)), 0, source->w - 1);
  const int hi_x = std::clamp(static_cast<int>(std::ceil(sx + sw)) - 1, lo_x, source->w - 1);
  const int lo_y = std::clamp(static_cast<int>(std::floor(sy)), 0, source->h - 1);
  const int hi_y = std::clamp(static_cast<int>(std::ceil(sy + sh)) - 1, lo_y, source->h - 1);
  const int n = area.x1 - area.x0;
  // The slack lets a step such as 100.5 / 100 = 1.005 count as unscaled. One axis shrunk beyond it
  // sends both to the blended path.
  if (kx <= 1.01f && ky <= 1.01f) {
    // One to one or enlarged (glyphs at the canvas's own size, stretched 9-slice edges, which do
    // not change along the stretch): the nearest source pixel.
    Taps(columns_, area.x0 - whole.x0, n, sx, kx, lo_x, hi_x);
    Taps(rows_, area.y0 - whole.y0, area.y1 - area.y0, sy, ky, lo_y, hi_y);
    // Folds the choice into a, so the inner loop needs one index per column; w no longer matters
    // after this.
    for (auto& t : columns_) t.a = t.w >= 128 ? t.b : t.a;
    for (int y = area.y0; y < area.y1; ++y) {
      const PainterTap& ty = rows_[y - area.y0];
      const std::uint32_t* src = Row(source, ty.w >= 128 ? ty.b : ty.a);
      std::uint32_t* dst = Row(target_, y) + area.x0;
      for (int i = 0; i < n; ++i) put(dst + i, src[columns_[i].a]);
    }
    return;
  }
  // Shrunk (a small window): each pixel blends its four nearest source pixels, so text stays smooth.
  Taps(columns_, area.x0 - whole.x0, n, sx, kx, lo_x, hi_x);
  Taps(rows_, area.y0 - whole.y0, area.y1 - area.y0, sy, ky, lo_y, hi_y);
  for (int y = area.y0; y < area.y1; ++y) {
    const PainterTap& ty = rows_[y - area.y0];
    const std::uint32_t* top = Row(source, ty.a);
    const std::uint32_t* bottom = Row(source, ty.b);
    std::uint32_t* dst = Row(target_, y) + area.x0;
    for (int i = 0; i < n; ++i) {
      const PainterTap& tx = columns_[i];
      const std::uint32_t upper = Lerp(top[tx.a], top[tx.b], tx.w);
      const std::uint32_t lower = Lerp(bottom[tx.a], bottom[tx.b], tx.w);
      put(dst + i, Lerp(upper, lower, ty.w));
    }
  }
}

}  // namespace engine::sdl
