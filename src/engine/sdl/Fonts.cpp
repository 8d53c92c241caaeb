/*
 * Picks a font file, renders characters on first request and packs their trimmed bitmaps into rows
 * of an image held by ImageStore. A glyph request passes through the font choice, the glyph cache,
 * the face for that size and style, rendering, placement and a copy into the atlas, and ends as a
 * cached record of offsets and uvs. Choosing a font or running out of room empties the atlas and
 * the glyph cache together, because old uvs would point at other pixels. The generation then moves
 * on and the listeners run.
 */
#include "engine/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/ImageStore.h"
#include "engine/ui/Utf8.h"

namespace engine::sdl {

namespace {

constexpr int kPadding = 1;

std::unique_ptr<Fonts>& Slot() {
  // The image store holds the atlas: make it first so that it goes last at exit.
  ImageStore::Instance();
  static std::unique_ptr<Fonts> fonts;
  return fonts;
}

struct FontPath {
  std::string path;
  int index = 0;
};

// Asks fontconfig for the best match of a pattern such as ":lang=zh-cn".
FontPath Match(const char* pattern_text) {
  FontPath found;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
  // Both substitution steps must run before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      // The string belongs to match, so it is copied before the pattern is destroyed. When nothing
      // matches, the path stays empty and OpenFile turns it down.
      found.path = reinterpret_cast<const char*>(file);
      FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

struct FontClose {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The smallest rectangle holding every pixel with some alpha.
SDL_Rect InkBounds(SDL_Surface* s) {
  // The scan below reads whole 32-bit pixels; other formats count as fully inked.
  if (s->format->BytesPerPixel != 4) return {0, 0, s->w, s->h};
  SDL_LockSurface(s);
  const Uint32 amask = s->format->Amask;
  // The bounds start inside out, so the first inked pixel sets all four and right stays -1 on a
  // blank bitmap. Ink in columns 3 to 7 gives a width of 7 - 3 + 1 = 5.
  int left = s->w, right = -1, top = s->h, bottom = -1;
  for (int y = 0; y < s->h; ++y) {
    // pitch counts bytes and may exceed w * 4, so the row offset is added before the cast to
    // pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & amask) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  SDL_UnlockSurface(s);
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

struct Fonts::Impl {
  int atlas_size;
  bool ttf_ready = false;
  bool chosen = false;
  FontPath file;
  std::map<std::pair<int, bool>, FontPtr> faces;
  std::unordered_map<std::uint64_t, GlyphInfo> glyphs;
  int atlas = 0;
  int generation = 0;
  int shelf_x = 0, shelf_y = 0, shelf_h = 0;
  std::map<int, RebuildListener> listeners;
  int next_token = 1;

  // Packs the code point above bit 32, the size from bit 1 and bold in bit 0. 'A' (65) at size 20
  // in bold becomes 65 << 32 | 41, so regular and bold of one size have separate entries.
  static std::uint64_t Key(char32_t code, int size, bool bold) {
    return (static_cast<std::uint64_t>(code) << 32) | (static_cast<std::uint64_t>(size) << 1) |
           (bold ? 1u : 0u);
  }

  // Tries the file at an arbitrary size and closes it again on return; Face opens the sizes that
  // are really used.
  bool OpenFile(const FontPath& f) {
    if (f.path.empty()) return false;
    FontPtr probe(TTF_OpenFontIndex(f.path.c_str(), 12, f.index));
    return probe != nullptr;
  }

  // Opens a face once per size and style and keeps it; the map owns the returned pointer until Use
  // or the destructor clears it. A failed open gives null and is not remembered, so the next call
  // tries again.
  TTF_Font* Face(int size, bool bold) {
    size = std::max(size, 1);
    auto key = std::make_pair(size, bold);
    if (auto it = faces.find(key); it != faces.end()) return it->second.get();
    FontPtr font(TTF_OpenFontIndex(file.path.c_str(), size, file.index));
    if (!font) return nullptr;
    if (bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    faces[key] = std::move(font);
    return raw;
  }

  void ClearAtlas() {
    ImageStore& store = ImageStore::Instance();
    // The same image id is reused while the store still has it, so holders of the id stay valid
    // across a rebuild.
    if (atlas == 0 || !store.Surface(atlas)) atlas = store.Create(atlas_size, atlas_size);
    // Transparent white, so that filtering at glyph edges does not pull in black.
    if (SDL_Surface* s = store.Surface(atlas)) SDL_FillRect(s, nullptr, 0x00FFFFFFu);
    // The version must move on after the pixels change, or renderers would keep showing their old
    // texture.
    store.Touch(atlas);
    glyphs.clear();
    shelf_x = shelf_y = shelf_h = 0;
  }

  // Finds room for a w x h bitmap on the shelves; false when the atlas is full.
  bool Place(int w, int h, int& x, int& y) {
    if (w + kPadding > atlas_size || h + kPadding > atlas_size) return false;
    // Starts a new shelf below the tallest glyph of the current one. In a 64-pixel atlas, two 30 x
    // 10 glyphs go to x = 0 and x = 31; the third would need 62 + 31 = 93 pixels, so it goes to x
    // = 0, y = 11.
    if (shelf_x + w + kPadding > atlas_size) {
      shelf_y += shelf_h;
      shelf_x = 0;
      shelf_h = 0;
    }
    if (shelf_y + h + kPadding > atlas_size) return false;
    x = shelf_x;
    y = shelf_y;
    shelf_x += w + kPadding;
    shelf_h = std::max(shelf_h, h + kPadding);
    return true;
  }

  // With full false the rebuild comes from a font change, and the log line about a full atlas is
  // left out.
  void Rebuild(bool full = true) {
    ClearAtlas();
    ++generation;
    // Every text must be laid out again, including ones already placed in this frame.
    Engine::MarkCanvasChanged();
    if (full) Log::Info("glyph atlas full: rebuilt");
    // Listeners may register or remove listeners while they run, which would upset a loop over the
    // map itself.
    auto copy = listeners;
    for (auto& [token, fn] : copy) fn();
  }
};

Fonts& Fonts::Instance() {
  if (!Slot()) Slot() = std::make_unique<Fonts>();
  return *Slot();
}

void Fonts::ResetForTests() { Slot().reset(); }

Fonts::Fonts(int atlas_size) : impl_(std::make_unique<Impl>()) {
  impl_->atlas_size = atlas_size;
  impl_->ttf_ready = TTF_Init() == 0;  // counted: each Fonts pairs it with one TTF_Quit
  if (!impl_->ttf_ready) Log::Error(std::string("font library unavailable: ") + TTF_GetError());
}

// Faces must be closed while the font library is still up, so they go before TTF_Quit.
Fonts::~Fonts() {
  impl_->faces.clear();
  if (impl_->atlas) ImageStore::Instance().Release(impl_->atlas);
  if (impl_->ttf_ready) TTF_Quit();
}

std::string Fonts::Use(const std::string& file) {
  impl_->faces.clear();
  // Set before Rebuild, whose listeners may ask for glyphs: FontFile would otherwise see no choice
  // and call Use again from inside.
  impl_->chosen = true;
  FontPath wanted{file, 0};
  if (file.empty()) wanted = Match(":lang=zh-cn");
  if (!impl_->OpenFile(wanted)) {
    FontPath any = Match("sans-serif");
    Log::Warning("font not usable: '" + wanted.path + "', using '" + any.path + "'");
    wanted = any;
  }
  impl_->file = wanted;
  impl_->Rebuild(false);
  return impl_->file.path;
}

const std::string& Fonts::FontFile() {
  if (!impl_->chosen) Use();
  return impl_->file.path;
}

FontMetrics Fonts::Metrics(int size, bool bold) {
  FontFile();
  TTF_Font* face = impl_->Face(size, bold);
  // Without a face, text still gets a usable line: size 20 gives ascent 20, descent 0 and line
  // height 20.
  if (!face) return {static_cast<float>(size), 0, static_cast<float>(size)};
  return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
          static_cast<float>(TTF_FontLineSkip(face))};
}

// The returned reference points into the glyph cache and holds until the next rebuild clears it,
// which a later Glyph call can cause. Copy the record to keep it longer.
const GlyphInfo& Fonts::Glyph(char32_t code, int size, bool bold) {
  FontFile();
  const std::uint64_t key = Impl::Key(code, size, bold);
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
  GlyphInfo info;
  TTF_Font* face = impl_->Face(size, bold);
  if (!face || !TTF_GlyphIsProvided32(face, code)) {
    // A missing character is cached too, with no bitmap and half the size as its advance.
    info.present = false;
    info.advance = size * 0.5f;
    return impl_->glyphs[key] = info;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(face, code, &minx, &maxx, &miny, &maxy, &advance);
  info.advance = static_cast<float>(advance);
  std::unique_ptr<SDL_Surface, SurfaceFree> bitmap;
  // Space and control characters keep their advance but are not rendered, so they take no atlas
  // room.
  if (code > 32) bitmap.reset(TTF_RenderGlyph32_Blended(face, code, SDL_Color{255, 255, 255, 255}));
  SDL_Rect ink{0, 0, 0, 0};
  if (bitmap) ink = InkBounds(bitmap.get());
  if (ink.w > 0 && ink.h > 0) {
    int x = 0, y = 0;
    if (!impl_->Place(ink.w, ink.h, x, y)) {
      impl_->Rebuild();  // drops every glyph; the texts rebuild theirs from the listeners
      // The listeners may have refilled the atlas, or the glyph may be larger than it. The glyph
      // is then cached without a bitmap and not tried again until the next rebuild.
      if (!impl_->Place(ink.w, ink.h, x, y)) return impl_->glyphs[key] = info;
    }
    ImageStore& store = ImageStore::Instance();
    SDL_Surface* atlas = store.Surface(impl_->atlas);
    // Copies the pixels with their alpha as they are; blending would mix them with the transparent
    // atlas.
    SDL_SetSurfaceBlendMode(bitmap.get(), SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, y, ink.w, ink.h};
    SDL_BlitSurface(bitmap.get(), &ink, atlas, &dst);
    store.Touch(impl_->atlas);
    // The rendered glyph spans the font's line height with its top at the ascent.
    const float a = static_cast<float>(impl_->atlas_size);
    info.left = static_cast<float>(ink.x);
    // With an ascent of 18 and ink starting in row 4, top is 14 pixels above the baseline.
    info.top = static_cast<float>(TTF_FontAscent(face) - ink.y);
    info.w = static_cast<float>(ink.w);
    info.h = static_cast<float>(ink.h);
    // A glyph 8 pixels wide at x = 16 in a 64-pixel atlas gets u from 0.25 to 0.375.
    info.u0 = x / a;
    info.v0 = y / a;
    info.u1 = (x + ink.w) / a;
    info.v1 = (y + ink.h) / a;
  }
  return impl_->glyphs[key] = info;
}

float Fonts::Kerning(char32_t left, char32_t right, int size, bool bold) {
  TTF_Font* face = impl_->Face(size, bold);
  if (!face) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left, right));
}

void Fonts::Prepare(std::string_view utf8, int size, bool bold) {
  // NextCodepoint moves pos on, so the loop has no step of its own.
  for (std::size_t pos = 0; pos < utf8.size();) Glyph(ui::NextCodepoint(utf8, pos), size, bold);
}

int Fonts::AtlasImage() {
  // Lets a renderer ask for the atlas before a font is chosen; this first creation does not move
  // the generation.
  if (impl_->atlas == 0) impl_->ClearAtlas();
  return impl_->atlas;
}

int Fonts::Generation() const { return impl_->generation; }

// Tokens count up from 1 and are not reused, so removing an old one cannot hit a newer listener.
int Fonts::OnRebuilt(RebuildListener listener) {
  const int token = impl_->next_token++;
  impl_->listeners[token] = std::move(listener);
  return token;
}

void Fonts::RemoveListener(int token) { impl_->listeners.erase(token); }

}  // namespace engine::sdl
