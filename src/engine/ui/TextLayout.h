#pragma once
// Lays out one text in a box: rich-text runs, line breaks, wrapping (between any two CJK
// characters, at spaces otherwise), alignment, line spacing and overflow; the result is one quad
// per visible glyph on the glyph atlas, in box coordinates (top-left at 0, 0). A truncated text
// that loses lines, or a line too wide for its box, ends in "…".

#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Mesh.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  int size = 30;
  bool bold = false;
  Color color{0.169f, 0.129f, 0.094f, 1};  // ink
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wrap = true;             // false: lines run past the right edge
  bool truncate = false;        // true: lines that do not fit the height are dropped
  float line_spacing = 1.0f;    // times the font's line height
  bool rich = true;
  int max_lines = 0;            // > 0: lines beyond it are dropped, as truncate drops them
};

struct TextLayoutResult {
  Mesh mesh;                    // texture = the glyph atlas
  std::vector<int> quad_char;   // for each quad, the index of its character in the text
  float width = 0;              // the widest line
  float height = 0;             // all lines
  int lines = 0;
  // The text did not fit its box: lines were dropped or run below it, or a line is wider than
  // the box. Dropped or shortened lines end in an ellipsis.
  bool cut = false;
  int atlas_generation = 0;     // the atlas the uvs belong to
};

class TextLayout {
 public:
  static TextLayoutResult Build(std::string_view text, const TextStyle& style, float box_w,
                                float box_h);
  // The size the text wants: unwrapped width, and height when wrapped to box_w.
  static float PreferredWidth(std::string_view text, const TextStyle& style);
  static float PreferredHeight(std::string_view text, const TextStyle& style, float box_w);
  // Whether Build would find the text cut, without building the glyph quads.
  static bool Cut(std::string_view text, const TextStyle& style, float box_w, float box_h);
};

}  // namespace engine::ui
