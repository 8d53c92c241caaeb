#pragma once
// The game's dynamic font as code sees it: glyphs prepared ahead of use, and a notice when the
// glyph atlas was rebuilt (texts rebuild their glyphs by themselves before the next draw).

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

class Font {
 public:
  // Puts every character of text into the atlas at the given size.
  static void RequestCharactersInTexture(std::string_view text, int size = 30, bool bold = false);
  // Calls listener after each rebuild of the atlas; returns a token for RemoveListener.
  static int OnTextureRebuilt(std::function<void()> listener);
  static void RemoveListener(int token);
  // The font file in use (a setting may name one; otherwise fontconfig's Chinese font).
  static std::string File();
  static std::string Use(const std::string& file);
};

}  // namespace engine::ui
