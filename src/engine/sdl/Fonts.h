#pragma once
// The game's one font at any size, regular or bold, with every glyph in one shared atlas image.
// When the atlas is full it is cleared and rebuilt; listeners hear of it so texts rebuild.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sdl {

struct GlyphInfo {
  float advance = 0;           // pen advance in pixels
  float left = 0, top = 0;     // bitmap offset from the pen: right of it, above the baseline
  float w = 0, h = 0;          // bitmap size in pixels (0 for blanks)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas rectangle, 0..1
  bool present = true;         // false when the font has no glyph for it
};

struct FontMetrics {
  float ascent = 0, descent = 0, line_height = 0;  // pixels; descent is positive downwards
};

class Fonts {
 public:
  static Fonts& Instance();
  static void ResetForTests();

  // Atlas side length; tests use a small one to make it fill.
  explicit Fonts(int atlas_size = 2048);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Chooses the font file; empty takes TESS_FONT from the environment, else asks fontconfig for a
  // Chinese font. A file that cannot be opened falls back to whatever fontconfig finds, with one
  // log line. Returns the file in use.
  std::string Use(const std::string& file = {});
  const std::string& FontFile();

  FontMetrics Metrics(int size, bool bold);
  const GlyphInfo& Glyph(char32_t code, int size, bool bold);
  float Kerning(char32_t left, char32_t right, int size, bool bold);
  // Puts the glyphs of every character of text into the atlas ahead of use.
  void Prepare(std::string_view utf8, int size, bool bold = false);

  int AtlasImage();            // image id in ImageStore
  int Generation() const;      // moves on at each rebuild of the atlas
  using RebuildListener = std::function<void()>;
  int OnRebuilt(RebuildListener listener);  // returns a token for RemoveListener
  void RemoveListener(int token);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
