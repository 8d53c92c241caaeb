/*
 * Turns rich text into lines, fits them to a box and places one quad per visible glyph.
 * ParseRichText yields styled characters, BreakLines groups them into index ranges, and FitToBox
 * drops or shortens lines; Build then emits quads from what is left. Cut runs the same steps
 * without the quads, and the preferred sizes stop after line breaking. Lines refer to characters
 * by index, so the character vector must outlive them unchanged.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/sdl/Fonts.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

namespace {

// BreakLines allows a break on either side of these characters, without needing a space.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F) || c >= 0x20000;
}

// Punctuation that must not begin a line.
bool NoLineStart(char32_t c) {
  static constexpr char32_t kList[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？', U'）',
                                       U'」', U'』', U'”', U'’', U'》', U'…', U',', U'.',
                                       U'!', U'?', U';', U':', U')'};
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

// begin equals end for a blank line. width must follow each change of end, since alignment and
// fitting rely on it.
struct Line {
  std::size_t begin = 0, end = 0;  // characters [begin, end)
  float width = 0;
  float ascent = 0, height = 0;
  std::optional<StyledChar> tail;  // the ellipsis of a cut line
};

constexpr char32_t kEllipsis = U'\u2026';

float Advance(const StyledChar& c) {
  // A newline stays in the character list to keep indices right, but takes no room.
  if (c.code == '\n') return 0;
  return sdl::Fonts::Instance().Glyph(c.code, c.size, c.bold).advance;
}

// Splits into lines; max_w <= 0 means no wrapping.
std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, float max_w, float spacing,
                             const TextStyle& style) {
  // There is at least one line, even for an empty text, which gives it the height of one line.
  std::vector<Line> lines;
  sdl::Fonts& fonts = sdl::Fonts::Instance();
  std::size_t i = 0;
  while (true) {
    Line line;
    line.begin = i;
    float x = 0;
    std::size_t last_break = std::string::npos;  // a break is allowed before this index
    float width_at_break = 0;
    while (i < chars.size() && chars[i].code != '\n') {
      const float adv = Advance(chars[i]);
      // The check on line.begin lets the first character in even when it is wider than the box;
      // without it the loop would never advance.
      if (max_w > 0 && x + adv > max_w && i > line.begin) {
        if (chars[i].code == ' ') break;  // a space may hang past the edge
        // Goes back to the last allowed break. With max_w 100 and characters 20 wide, "abc defg"
        // overflows at "e"; i returns to 4, just after the space, and x to 80. Trimming the space
        // leaves "abc" at width 60, and "defg" starts the next line. With no earlier break, the
        // word is split where it overflows.
        if (last_break != std::string::npos && last_break > line.begin) {
          i = last_break;
          x = width_at_break;
        }
        break;
      }
      x += adv;
      ++i;
      // Closing punctuation gets no break before it, so it moves to the next line together with
      // the character in front of it.
      if (i < chars.size() && !NoLineStart(chars[i].code)) {
        const char32_t prev = chars[i - 1].code;
        const char32_t next = chars[i].code;
        if (prev == ' ' || IsWide(prev) || IsWide(next)) {
          last_break = i;
          width_at_break = x;
        }
      }
    }
    line.end = i;
    line.width = x;
    float ascent = 0, height = 0;
    // The +1 makes a blank line measure its own newline character, so it is as high as the run it
    // stands in. The tallest run decides for mixed sizes.
    for (std::size_t k = line.begin; k < std::max(line.end, line.begin + 1) && k < chars.size(); ++k) {
      const sdl::FontMetrics m = fonts.Metrics(chars[k].size, chars[k].bold);
      ascent = std::max(ascent, m.ascent);
      height = std::max(height, m.line_height);
    }
    // No character was there to measure: the text is empty, or this line follows a final newline.
    // The base style gives the height.
    if (height == 0) {
      const sdl::FontMetrics m = fonts.Metrics(style.size, style.bold);
      ascent = m.ascent;
      height = m.line_height;
    }
    line.ascent = ascent;
    line.height = height * spacing;
    // A wrapped line drops the spaces it broke at.
    while (line.end > line.begin && chars[line.end - 1].code == ' ') {
      // Runs for every line, not just wrapped ones, so trailing spaces do not shift centred or
      // right-aligned text.
      line.width -= Advance(chars[line.end - 1]);
      --line.end;
    }
    lines.push_back(line);
    if (i >= chars.size()) break;
    if (chars[i].code == '\n') {
      // Skips exactly one newline: "a\n" gives two lines, the second blank, and "a\n\nb" gives
      // three.
      ++i;
    } else {
      while (i < chars.size() && chars[i].code == ' ') ++i;
    }
  }
  return lines;
}

float TotalHeight(const std::vector<Line>& lines) {
  float h = 0;
  for (const Line& l : lines) h += l.height;
  return h;
}

// How many of the first `count` lines fit the height. The first line always stays: a one-line
// box a little short for the line spacing must still show its text.
std::size_t FittingLines(const std::vector<Line>& lines, std::size_t count, float box_h) {
  if (count == 0) return 0;
  // Lines of height 30 in a box of 60 give 2, as 30 + 30 is within 60.5 and 90 is not. The half
  // unit forgives rounding errors.
  float h = lines[0].height;
  std::size_t fit = 1;
  while (fit < count && h + lines[fit].height <= box_h + 0.5f) h += lines[fit++].height;
  return fit;
}

// Shortens the line until it and an ellipsis in the style of its last character fit max_w.
void EndWithEllipsis(Line& line, const std::vector<StyledChar>& chars, const TextStyle& style,
                     float max_w) {
  StyledChar tail{kEllipsis, style.size, style.bold, style.color};
  // The last character lends its size, weight and colour. A blank line uses the character at its
  // begin, and the base style applies when there is none.
  const std::size_t from = line.end > line.begin ? line.end - 1 : line.begin;
  if (from < chars.size()) {
    tail.size = chars[from].size;
    tail.bold = chars[from].bold;
    tail.color = chars[from].color;
  }
  const float room = Advance(tail);
  while (max_w > 0 && line.end > line.begin && line.width + room > max_w) {
    line.width -= Advance(chars[--line.end]);
  }
  while (line.end > line.begin && chars[line.end - 1].code == ' ') line.width -= Advance(chars[--line.end]);
  line.width += room;
  line.tail = tail;
}

// Drops what does not fit (when the style says so) and tells whether anything did not fit.
bool FitToBox(std::vector<Line>& lines, const std::vector<StyledChar>& chars,
              const TextStyle& style, float box_w, float box_h) {
  bool cut = false;
  std::size_t keep = lines.size();
  // max_lines applies whether or not truncate is set.
  if (style.max_lines > 0) keep = std::min(keep, static_cast<std::size_t>(style.max_lines));
  const std::size_t fit = FittingLines(lines, keep, box_h);
  // With 5 lines, a maximum of 4 and room for 3, truncate keeps 3; otherwise 4 stay and run below
  // the box. Both count as cut.
  if (fit < keep) {
    cut = true;
    if (style.truncate) keep = fit;
  }
  if (keep < lines.size()) {
    cut = true;
    lines.resize(keep);
    if (!lines.empty()) EndWithEllipsis(lines.back(), chars, style, box_w);
  }
  if (box_w <= 0) return cut;
  for (Line& line : lines) {
    // Happens with wrapping off, or when a single glyph is wider than the box.
    if (line.width <= box_w + 0.5f) continue;
    cut = true;
    // The tail check keeps a last line that was shortened above from getting a second ellipsis.
    if (style.truncate && !line.tail) EndWithEllipsis(line, chars, style, box_w);
  }
  return cut;
}

}  // namespace

TextLayoutResult TextLayout::Build(std::string_view text, const TextStyle& style, float box_w,
                                   float box_h) {
  TextLayoutResult result;
  sdl::Fonts& fonts = sdl::Fonts::Instance();
  const auto chars = ParseRichText(text, style.size, style.bold, style.color, style.rich);
  // Glyphs first: filling the atlas may rebuild it, which would spoil uvs taken before.
  for (const StyledChar& c : chars) fonts.Glyph(c.code, c.size, c.bold);
  std::vector<Line> lines = BreakLines(chars, style.wrap ? box_w : 0, style.line_spacing, style);
  result.cut = FitToBox(lines, chars, style, box_w, box_h);
  result.lines = static_cast<int>(lines.size());
  result.height = TotalHeight(lines);
  // Read after FitToBox, because measuring the ellipsis may itself add a glyph to the atlas.
  result.mesh.texture = fonts.AtlasImage();
  result.atlas_generation = fonts.Generation();
  float y = 0;
  // A text taller than its box gets a negative start: height 60 in a box of 40 begins at -10 and
  // sticks out equally at both ends.
  if (style.valign == VAlign::Middle) y = (box_h - result.height) / 2;
  if (style.valign == VAlign::Bottom) y = box_h - result.height;
  for (const Line& line : lines) {
    result.width = std::max(result.width, line.width);
    float x = 0;
    if (style.halign == HAlign::Center) x = (box_w - line.width) / 2;
    if (style.halign == HAlign::Right) x = box_w - line.width;
    // Extra spacing goes below the glyphs, as in a book.
    const float baseline = y + line.ascent;
    const auto emit = [&](const StyledChar& c, std::size_t k) {
      const sdl::GlyphInfo& g = fonts.Glyph(c.code, c.size, c.bold);
      // Glyphs without a picture, such as spaces, add no quad but still move x on. So quads and
      // characters do not match by index: "a b" has quads for characters 0 and 2.
      if (g.w > 0) {
        // Only the drawn position is rounded to whole pixels; x keeps its fraction, so rounding
        // errors do not add up along the line.
        const ScreenRect pos{std::round(x + g.left), std::round(baseline - g.top), g.w, g.h};
        result.mesh.AddQuad(pos, {g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0}, ToBytes(c.color));
        result.quad_char.push_back(static_cast<int>(k));
      }
      x += g.advance;
    };
    for (std::size_t k = line.begin; k < line.end; ++k) emit(chars[k], k);
    // The ellipsis stands for the first character left out.
    if (line.tail) emit(*line.tail, std::min(line.end, chars.size() - 1));
    y += line.height;
  }
  return result;
}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style) {
  const auto chars = ParseRichText(text, style.size, style.bold, style.color, style.rich);
  float w = 0;
  for (const Line& l : BreakLines(chars, 0, style.line_spacing, style)) w = std::max(w, l.width);
  // Rounded up, so that a box given this width does not wrap the text again: 99.2 becomes 100.
  return std::ceil(w);
}

bool TextLayout::Cut(std::string_view text, const TextStyle& style, float box_w, float box_h) {
  const auto chars = ParseRichText(text, style.size, style.bold, style.color, style.rich);
  std::vector<Line> lines = BreakLines(chars, style.wrap ? box_w : 0, style.line_spacing, style);
  // Must use the same breaking and fitting calls as Build, or the two would disagree about the
  // same text.
  return FitToBox(lines, chars, style, box_w, box_h);
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float box_w) {
  const auto chars = ParseRichText(text, style.size, style.bold, style.color, style.rich);
  std::vector<Line> lines = BreakLines(chars, style.wrap ? box_w : 0, style.line_spacing, style);
  // Lines beyond max_lines ask for no height, but truncate is ignored: the result is what the text
  // wants, not what a box allows.
  if (style.max_lines > 0 && lines.size() > static_cast<std::size_t>(style.max_lines)) {
    lines.resize(static_cast<std::size_t>(style.max_lines));
  }
  return std::ceil(TotalHeight(lines));
}

}  // namespace engine::ui
