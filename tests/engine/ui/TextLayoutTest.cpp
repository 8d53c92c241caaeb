/*
 * Checks the text pipeline from bytes to glyph quads: decoding UTF-8, parsing style tags, breaking
 * and cutting lines, and the font atlas the glyphs are drawn from. Most layout checks compare two
 * results, such as the built height with the preferred height, because exact sizes depend on the
 * font. Quads are read as four vertices each, in text order.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/Fonts.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"
#include "support/LogCapture.h"

namespace engine::ui {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<char32_t> codes;
  };
  // A malformed sequence gives one U+FFFD for each bad byte and swallows no valid neighbour: in
  // the third case the lead byte and the stray last byte are replaced, and the x between them
  // survives.
  const Case cases[] = {
      {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", {U'a', 0xE9, 0x4E2D, 0x1F600}},
      {"\xE4\xB8", {0xFFFD, 0xFFFD}},          // cut short
      {"\xE4x\xAD", {0xFFFD, U'x', 0xFFFD}},   // a bad continuation
      {"\xFF", {0xFFFD}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    // NextCodepoint moves pos forward itself, so it has to advance on a bad byte too or this loop
    // would not end.
    for (std::size_t pos = 0; pos < c.text.size();) got.push_back(NextCodepoint(c.text, pos));
    EXPECT_EQ(got, c.codes);
  }
}

TEST(RichText, KnownTagsStyleAndUnknownTagsShowAsText) {
  struct Case {
    const char* text;
    std::size_t chars;
    int bold_at;   // index of a char expected bold, or -1
    int size_at;   // index of a char expected at size 40, or -1
  };
  // A tag that is not understood counts with all its characters: the one with a bad colour gives
  // 12 + 1 + 8 = 21.
  const Case cases[] = {
      {"<b>甲</b>乙", 2, 0, -1},
      {"<size=40>甲</size>乙", 2, -1, 0},
      {"<color=#A5352A>红</color>", 1, -1, -1},
      {"<i>斜</i>", 8, -1, -1},          // unknown tag: shown as written
      {"<color=nope>x</color>", 21, -1, -1},
      {"a<b", 3, -1, -1},
      {"</b>x", 5, -1, -1},             // an end tag without its start
  };
  for (const Case& c : cases) {
    const auto chars = ParseRichText(c.text, 30, false, Color{});
    ASSERT_EQ(chars.size(), c.chars) << c.text;
    // In the cases that expect a style, the last character stands after the end tag, so it shows
    // that the style was closed.
    if (c.bold_at >= 0) {
      EXPECT_TRUE(chars[c.bold_at].bold) << c.text;
      EXPECT_FALSE(chars.back().bold) << c.text;
    }
    if (c.size_at >= 0) {
      EXPECT_EQ(chars[c.size_at].size, 40) << c.text;
      EXPECT_EQ(chars.back().size, 30) << c.text;
    }
  }
  const auto red = ParseRichText("<color=#A5352A>红</color>", 30, false, Color{});
  EXPECT_EQ(ToBytes(red[0].color), (Color32{0xA5, 0x35, 0x2A, 0xFF}));
}

TEST(TextLayout, WrapsChineseToTheBoxAndAligns) {
  TextStyle style;
  style.size = 30;
  const std::string text = "春风又绿江南岸，明月何时照我还。京口瓜洲一水间，钟山只隔数重山。";
  const float one_line = TextLayout::PreferredWidth(text, style);
  // The text has 32 characters, about 960 wide at size 30, so it needs several lines in a box of
  // 300.
  EXPECT_GT(one_line, 30 * 20);
  const auto wrapped = TextLayout::Build(text, style, 300, 1000);
  EXPECT_GE(wrapped.lines, 3);
  EXPECT_LE(wrapped.width, 300);
  for (const Vertex& v : wrapped.mesh.vertices) EXPECT_LE(v.x, 300.5f);
  EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(text, style, 300), std::ceil(wrapped.height));
  // No line begins with a comma or a full stop.
  for (std::size_t q = 0; q + 1 < wrapped.quad_char.size(); ++q) {
    const float y0 = wrapped.mesh.vertices[q * 4].y;
    const float y1 = wrapped.mesh.vertices[(q + 1) * 4].y;
    // A step of more than 20 down between neighbouring quads is taken as the start of a new line.
    if (y1 > y0 + 20) {
      const int next = wrapped.quad_char[q + 1];
      // quad_char counts characters, and each character of this text takes three UTF-8 bytes: the
      // first comma is character 7, at byte 21.
      EXPECT_NE(text.substr(next * 3, 3), "，");
      EXPECT_NE(text.substr(next * 3, 3), "。");
    }
  }
  style.halign = HAlign::Right;
  const auto right = TextLayout::Build("右", style, 300, 100);
  ASSERT_EQ(right.mesh.QuadCount(), 1u);
  // The tolerance of 6 leaves room for the blank margin between a glyph's ink and its advance.
  EXPECT_NEAR(right.mesh.vertices[1].x, 300, 6);
}

TEST(TextLayout, LineSpacingBreaksAndTruncation) {
  TextStyle style;
  const auto one = TextLayout::Build("一\n二\n三", style, 500, 1000);
  style.line_spacing = 1.25f;
  const auto spaced = TextLayout::Build("一\n二\n三", style, 500, 1000);
  EXPECT_EQ(one.lines, 3);
  EXPECT_NEAR(spaced.height, one.height * 1.25f, 0.01f);
  style.truncate = true;
  // Two thirds of the height of three lines holds exactly two. The quads are then one for the
  // first line, and the second line's character plus its ellipsis.
  const auto cut = TextLayout::Build("一\n二\n三", style, 500, spaced.height / 3 * 2);
  EXPECT_EQ(cut.lines, 2);
  EXPECT_EQ(cut.mesh.QuadCount(), 3u) << "two lines, the second ending in an ellipsis";
  EXPECT_EQ(TextLayout::Build("一\n二", style, 500, 1).lines, 1) << "a box too short keeps its first line";
  // Latin words wrap at spaces, not inside a word.
  TextStyle latin;
  // The box is 1 wider than the first two words, so only the third has to move down.
  const auto words = TextLayout::Build("alpha beta gamma", latin, TextLayout::PreferredWidth("alpha beta", latin) + 1, 500);
  EXPECT_EQ(words.lines, 2);
}

// What did not fit its box is told, and a truncated text shows where it was cut with "…".
TEST(TextLayout, TellsWhatWasCutAndEndsTruncatedLinesInAnEllipsis) {
  const std::string text = "春风又绿江南岸，明月何时照我还。";  // 16 characters
  TextStyle style;
  style.size = 30;
  // One line's height is the unit for the box heights below, which keeps the table independent of
  // the font's metrics.
  const float line = TextLayout::Build("春", style, 500, 500).height;
  struct Case {
    const char* what;
    bool wrap, truncate;
    int max_lines;
    float w, h;
    bool cut;
    int lines;
    bool ellipsis;
  };
  // Sixteen characters at size 30 run to about 480, so a box 300 wide needs two lines. Text can be
  // cut without an ellipsis: when truncate is off the extra line or width is still laid out and
  // only reported.
  const Case cases[] = {
      {"wrapped into a box that holds it", true, false, 0, 300, line * 2, false, 2, false},
      {"wrapped, a line short, truncated", true, true, 0, 300, line, true, 1, true},
      {"wrapped, a line short, running on", true, false, 0, 300, line, true, 2, false},
      {"one line past the right edge", false, false, 0, 300, line, true, 1, false},
      {"one line shortened at the right edge", false, true, 0, 300, line, true, 1, true},
      {"more lines than allowed", true, false, 1, 300, line * 4, true, 1, true},
      {"as many lines as allowed", true, false, 2, 300, line * 4, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    style.wrap = c.wrap;
    style.truncate = c.truncate;
    style.max_lines = c.max_lines;
    const auto laid = TextLayout::Build(text, style, c.w, c.h);
    EXPECT_EQ(laid.cut, c.cut);
    EXPECT_EQ(TextLayout::Cut(text, style, c.w, c.h), c.cut) << "asked without building the glyphs";
    EXPECT_EQ(laid.lines, c.lines);
    if (c.ellipsis) {
      EXPECT_LE(laid.width, c.w + 0.5f);
    }
    ASSERT_GT(laid.mesh.QuadCount(), 0u);
    const sdl::GlyphInfo& dots = sdl::Fonts::Instance().Glyph(U'\u2026', 30, false);
    // The ellipsis is recognised by its place in the atlas: the last quad's first vertex must
    // carry that glyph's u0 and v0.
    const Vertex& last = laid.mesh.vertices[(laid.mesh.QuadCount() - 1) * 4];
    EXPECT_EQ(std::abs(last.u - dots.u0) < 1e-6f && std::abs(last.v - dots.v0) < 1e-6f, c.ellipsis);
  }
  // The size is left at its default here, so comparing with line, measured at size 30, relies on
  // the default giving the same line height.
  style = TextStyle{};
  style.max_lines = 2;
  EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(text + text + text, style, 300), std::ceil(line * 2))
      << "a capped text asks for no more room than its lines";
}

TEST(Fonts, AtlasRebuildNotifiesAndKeepsGlyphsUsable) {
  sdl::Fonts small(128);
  int rebuilt = 0;
  small.OnRebuilt([&] { ++rebuilt; });
  small.Use();
  // Use may report a rebuild of its own, so the counts are taken after it and only later rebuilds
  // are judged.
  const int after_use = rebuilt;
  const int gen = small.Generation();
  // These are 32 different glyphs, more than this small atlas holds at size 40, so at least one
  // rebuild has to be reported.
  small.Prepare("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳", 40);
  EXPECT_GT(rebuilt, after_use);
  EXPECT_GT(small.Generation(), gen);
  const sdl::GlyphInfo& g = small.Glyph(U'天', 40, false);
  EXPECT_GT(g.w, 0);
  EXPECT_LE(g.u1, 1.0f);
}

TEST(Fonts, MissingFontFallsBackWithOneLogLine) {
  LogCapture log;
  sdl::Fonts fonts(256);
  // Use returns the font it settled on, which is how a fallback shows.
  const std::string used = fonts.Use("/no/such/font.ttf");
  EXPECT_FALSE(used.empty());
  EXPECT_NE(used, "/no/such/font.ttf");
  EXPECT_EQ(log.Count("/no/such/font.ttf"), 1u);
  EXPECT_GT(fonts.Glyph(U'A', 30, false).advance, 0);
}

}  // namespace
}  // namespace engine::ui
