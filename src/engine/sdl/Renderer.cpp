/*
 * Turns a draw list into pixels by one of two routes, both of which scale the canvas through
 * FitCanvas and walk the commands in order, four vertices to a quad. With a direct surface,
 * SurfacePainter writes plain quads into memory and the SDL renderer draws the others. Otherwise
 * SDL draws everything: plain quads as rectangle fills or copies, the others as batched triangles.
 * Since later quads cover earlier ones, both routes flush pending work before switching method.
 * Textures are cached by image id and refreshed when the store's version differs.
 */
#include "engine/sdl/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/sdl/ImageStore.h"
#include "engine/sdl/SurfacePainter.h"

namespace engine::sdl {

namespace {
struct TextureDestroy {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDestroy>;

struct CachedTexture {
  TexturePtr texture;
  // -1 means nothing has been uploaded; versions in the store start at 0.
  int version = -1;
  int w = 0, h = 0;
};

// Clamps first, so out-of-range colours cannot wrap around: 1.2 gives 255, and 0.5 gives 127.5,
// rounded to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool SameColor(const ui::Color32& a, const ui::Color32& b) { return a == b; }

// True when the four corners form an upright rectangle with one colour and upright uvs.
bool IsPlainQuad(const ui::Vertex* v) {
  // Corners run top left, top right, bottom right, bottom left. Comparisons are exact, so a slight
  // slant, a mirrored quad or one without area is not plain and goes the triangle way.
  return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x &&
         v[1].x > v[0].x && v[3].y > v[0].y && v[0].v == v[1].v && v[2].v == v[3].v &&
         v[0].u == v[3].u && v[1].u == v[2].u && SameColor(v[0].color, v[1].color) &&
         SameColor(v[0].color, v[2].color) && SameColor(v[0].color, v[3].color);
}
}  // namespace

Viewport FitCanvas(float canvas_w, float canvas_h, int out_w, int out_h) {
  Viewport vp;
  // An empty canvas or output gives the default viewport and avoids a division by zero.
  if (canvas_w <= 0 || canvas_h <= 0 || out_w <= 0 || out_h <= 0) return vp;
  // The tighter side decides. A 1280 x 720 canvas on 1920 x 1200 has ratios 1.5 and 1.67, so the
  // scale is 1.5 and y = (1200 - 1080) / 2 = 60 leaves equal bars above and below.
  vp.scale = std::min(out_w / canvas_w, out_h / canvas_h);
  vp.x = (out_w - canvas_w * vp.scale) / 2;
  vp.y = (out_h - canvas_h * vp.scale) / 2;
  return vp;
}

struct Renderer::Impl {
  SDL_Renderer* renderer;
  SDL_Surface* direct = nullptr;
  SurfacePainter painter;
  bool software = false;  // filtering costs too much there; nearest looks the same on 9-slices
  const ImageStore* store = nullptr;  // a new store (tests) reuses ids: start over
  std::unordered_map<int, CachedTexture> textures;
  std::vector<SDL_Vertex> geometry;

  SDL_Texture* Texture(int id, int& w, int& h) {
    ImageStore& store = ImageStore::Instance();
    const int version = store.Version(id);
    // Checked before textures[id], which would otherwise add an entry for an image that does not
    // exist. It also means Surface below finds the image.
    if (version < 0) return nullptr;
    CachedTexture& cached = textures[id];
    SDL_Surface* surface = store.Surface(id);
    // A texture cannot change its size, so an image with new dimensions needs a new one.
    if (!cached.texture || cached.w != surface->w || cached.h != surface->h) {
      cached.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
      if (!cached.texture) return nullptr;
      SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(cached.texture.get(), software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      cached.w = surface->w;
      cached.h = surface->h;
      // A new texture has no pixels yet; -1 differs from any version in the store and forces the
      // upload below.
      cached.version = -1;
    }
    if (cached.version != version) {
      SDL_LockSurface(surface);
      SDL_UpdateTexture(cached.texture.get(), nullptr, surface->pixels, surface->pitch);
      SDL_UnlockSurface(surface);
      cached.version = version;
    }
    w = cached.w;
    h = cached.h;
    return cached.texture.get();
  }

  // One call draws with one texture, so the batch must be flushed before the texture or the clip
  // changes. An empty batch costs nothing.
  void FlushGeometry(SDL_Texture* texture) {
    if (geometry.empty()) return;
    SDL_RenderGeometry(renderer, texture, geometry.data(), static_cast<int>(geometry.size()),
                       nullptr, 0);
    geometry.clear();
  }

  void AddTriangles(const ui::Vertex* v, const Viewport& vp) {
    // Two triangles share the diagonal from corner 0 to corner 2, turning four corners into six
    // vertices.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) {
      SDL_Vertex out;
      out.position = {vp.x + v[i].x * vp.scale, vp.y + v[i].y * vp.scale};
      out.color = {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a};
      out.tex_coord = {v[i].u, v[i].v};
      geometry.push_back(out);
    }
  }

  Viewport DrawDirect(const ui::DrawList& list) {
    SDL_Surface* out = direct;
    const Viewport vp = FitCanvas(list.width, list.height, out->w, out->h);
    SurfacePainter& painter = this->painter;
    painter.SetTarget(out);
    if (!CoversAll(list, vp, out)) {
      painter.Fill(PixelRect{0, 0, out->w, out->h}, ui::Color32{ToByte(list.background.r), ToByte(list.background.g),
                                                            ToByte(list.background.b), 255});
    }
    ImageStore& store = ImageStore::Instance();
    const auto& vertices = list.Vertices();
    for (const ui::DrawCommand& cmd : list.Commands()) {
      // Edges round outwards so that partly covered pixels stay inside: 10.3 to 20.2 becomes 10 to
      // 21, with the right and bottom edges exclusive.
      const PixelRect clip{static_cast<int>(std::floor(vp.x + cmd.clip.x * vp.scale)),
                           static_cast<int>(std::floor(vp.y + cmd.clip.y * vp.scale)),
                           static_cast<int>(std::ceil(vp.x + cmd.clip.Right() * vp.scale)),
                           static_cast<int>(std::ceil(vp.y + cmd.clip.Bottom() * vp.scale))};
      SDL_Surface* source = cmd.texture ? store.Surface(cmd.texture) : nullptr;
      // Skipped, because a null source would be painted as a solid block of colour.
      if (cmd.texture && source == nullptr) continue;
      // Stops before an incomplete group of four.
      for (std::size_t i = cmd.first; i + 4 <= cmd.first + cmd.count; i += 4) {
        const ui::Vertex* v = &vertices[i];
        if (!IsPlainQuad(v)) {
          DrawGeometry(v, cmd, clip, vp);
          continue;
        }
        const float dx = vp.x + v[0].x * vp.scale, dy = vp.y + v[0].y * vp.scale;
        const float dw = (v[1].x - v[0].x) * vp.scale, dh = (v[3].y - v[0].y) * vp.scale;
        if (source == nullptr) {
          painter.Fill(dx, dy, dw, dh, v[0].color, clip);
        } else {
          // The uvs become source pixels here: u = 0.25 in an image 64 wide is column 16. The
          // vertex colour goes along as the tint.
          painter.Copy(source, store.Version(cmd.texture), v[0].u * source->w, v[0].v * source->h, (v[1].u - v[0].u) * source->w,
                       (v[3].v - v[0].v) * source->h, dx, dy, dw, dh, v[0].color, clip);
        }
      }
    }
    return vp;
  }

  // The first quad paints the whole output opaque (a full-screen background): no clear needed.
  static bool CoversAll(const ui::DrawList& list, const Viewport& vp, const SDL_Surface* out) {
    if (list.Commands().empty() || list.Commands().front().texture != 0) return false;
    const ui::Vertex* v = list.Vertices().data();
    // A translucent first quad would let old pixels show through, so the background must still be
    // filled.
    if (!IsPlainQuad(v) || v[0].color.a != 255) return false;
    return vp.x + v[0].x * vp.scale <= 0 && vp.y + v[0].y * vp.scale <= 0 && vp.x + v[1].x * vp.scale >= out->w &&
           vp.y + v[3].y * vp.scale >= out->h && list.Commands().front().clip.x <= 0 &&
           list.Commands().front().clip.y <= 0 && list.Commands().front().clip.Right() >= list.width &&
           list.Commands().front().clip.Bottom() >= list.height;
  }

  // A quad with vertex colours or a slant: the SDL renderer draws it, at once, to keep the order.
  void DrawGeometry(const ui::Vertex* v, const ui::DrawCommand& cmd, const PixelRect& clip, const Viewport& vp) {
    int tw = 0, th = 0;
    SDL_Texture* texture = cmd.texture ? Texture(cmd.texture, tw, th) : nullptr;
    // SDL wants a size where PixelRect holds edges.
    const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(renderer, &r);
    AddTriangles(v, vp);
    FlushGeometry(texture);
    // The painter writes to the surface directly while SDL only queues. Without this flush, the
    // triangles could land on top of quads painted after them.
    SDL_RenderFlush(renderer);
  }

  void DrawPlain(const ui::Vertex* v, SDL_Texture* texture, int tw, int th, const Viewport& vp) {
    const SDL_FRect dst{vp.x + v[0].x * vp.scale, vp.y + v[0].y * vp.scale,
                        (v[1].x - v[0].x) * vp.scale, (v[3].y - v[0].y) * vp.scale};
    const ui::Color32 c = v[0].color;
    if (!texture) {
      // An opaque fill gives the same result without blending, so the cheaper mode is used.
      SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &dst);
      return;
    }
    // The source is rounded to whole pixels, as SDL_RenderCopyF takes an integer source rectangle:
    // u from 0.25 to 0.375 in a 64-pixel texture gives x = 16 and w = 8.
    const SDL_Rect src{static_cast<int>(std::lround(v[0].u * tw)),
                       static_cast<int>(std::lround(v[0].v * th)),
                       static_cast<int>(std::lround((v[1].u - v[0].u) * tw)),
                       static_cast<int>(std::lround((v[3].v - v[0].v) * th))};
    // A slice thinner than half a pixel rounds to nothing and is not drawn.
    if (src.w <= 0 || src.h <= 0) return;
    // The modulation stays on the texture after the copy, so it is set anew for each quad. White
    // glyphs take on the text colour this way.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &src, &dst);
  }
};

// Neither pointer is owned; both must outlive the drawing, and the SDL renderer must also outlive
// the textures kept here.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* direct) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->direct = direct;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

Viewport Renderer::Draw(const ui::DrawList& list) {
  if (impl_->direct != nullptr) return impl_->DrawDirect(list);
  SDL_Renderer* r = impl_->renderer;
  // Ids start again in a new store, so a cached texture could otherwise be shown for a different
  // image with the same id and version.
  if (impl_->store != &ImageStore::Instance()) {
    impl_->textures.clear();
    impl_->store = &ImageStore::Instance();
  }
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(r, &out_w, &out_h);
  const Viewport vp = FitCanvas(list.width, list.height, out_w, out_h);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, ToByte(list.background.r), ToByte(list.background.g),
                         ToByte(list.background.b), 255);
  // Clears the whole output, so the letterbox bars get the background colour too.
  SDL_RenderClear(r);
  const auto& vertices = list.Vertices();
  for (const ui::DrawCommand& cmd : list.Commands()) {
    const SDL_Rect clip{static_cast<int>(std::floor(vp.x + cmd.clip.x * vp.scale)),
                        static_cast<int>(std::floor(vp.y + cmd.clip.y * vp.scale)),
                        static_cast<int>(std::ceil(cmd.clip.w * vp.scale)),
                        static_cast<int>(std::ceil(cmd.clip.h * vp.scale))};
    SDL_RenderSetClipRect(r, &clip);
    int tw = 0, th = 0;
    SDL_Texture* texture = cmd.texture ? impl_->Texture(cmd.texture, tw, th) : nullptr;
    if (cmd.texture && !texture) continue;
    for (std::size_t i = cmd.first; i + 4 <= cmd.first + cmd.count; i += 4) {
      const ui::Vertex* v = &vertices[i];
      if (IsPlainQuad(v)) {
        // Triangles collected from earlier quads are drawn first, or this quad would end up
        // beneath them.
        impl_->FlushGeometry(texture);
        impl_->DrawPlain(v, texture, tw, th, vp);
      } else {
        impl_->AddTriangles(v, vp);
      }
    }
    // The next command may bring another texture and clip, so nothing may stay in the batch.
    impl_->FlushGeometry(texture);
  }
  // Lifts the last command's clip, so later drawing on this SDL renderer is not cut off by it.
  SDL_RenderSetClipRect(r, nullptr);
  return vp;
}

void Renderer::ReleaseUnused() {
  ImageStore& store = ImageStore::Instance();
  // Version is negative for ids the store no longer knows. Released ids are not reused within a
  // store, so leftover textures take memory but are not drawn by mistake.
  std::erase_if(impl_->textures, [&](const auto& entry) { return store.Version(entry.first) < 0; });
}

}  // namespace engine::sdl
