/*
 * Checks how link markup becomes a table of text ranges, how those ranges become clickable
 * rectangles, and which name a click raises. The table tests call the static functions on plain
 * strings. The fixture tests build a component under the canvas, call GetMesh before reading the
 * rectangles in infos, and click at points in the object's local space.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "services/HyperLink.h"

namespace {

using tess::HyperLink;

// Positions count characters, not bytes, and end is one past the link's last character.
struct TableCase {
  const char* raw;
  int start;
  int end;
};

TEST(HyperLinkTable, StartSkipsBlanksAndCountsEarlierLinksByTheirShownText) {
  // In the first case the blank before the link is not counted, so it starts at 1 and its seven
  // letters end it at 8. In the third, "ab", "cd" give 4 without the line break and blank, but the
  // blank inside "e f" does count towards the end, 4 + 3 = 7.
  const TableCase cases[] = {
      {"a <a href=x>abcdefg</a> b", 1, 8},
      {"<a href=x><color=#ff0000>hello</color></a>", 0, 5},
      {"ab\ncd <a href=x>e f</a>", 4, 7},
      {"同意 <a href=x>《隐私政策》</a>", 2, 8},
  };
  for (const TableCase& c : cases) {
    const auto table = HyperLink::LinkTable(c.raw);
    ASSERT_EQ(table.size(), 1u) << c.raw;
    EXPECT_EQ(table[0].start, c.start) << c.raw;
    EXPECT_EQ(table[0].end, c.end) << c.raw;
    EXPECT_EQ(table[0].name, "x");
  }
  // The blank inside the first link's text is dropped when the next link is placed.
  const auto two = HyperLink::LinkTable("x<a href=p>ab c</a>y <a href=q>de</a>");
  // The first link ends at 1 + 4 = 5 with its blank counted. The second starts at x, abc and y,
  // also 5, so the two ranges touch although "y" lies between them.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].start, 1);
  EXPECT_EQ(two[0].end, 5);
  EXPECT_EQ(two[1].start, 5);
  EXPECT_EQ(two[1].end, 7);
  EXPECT_EQ(two[1].name, "q");
}

// The line break inside a link counts towards its end: 1 + 3 = 4. A blank after "href=" or a
// missing href makes no link.
TEST(HyperLinkTable, TagsSpanLinesAndAreNotDrawn) {
  EXPECT_EQ(HyperLink::Shown("a<a href=p>b\nc</a>d"), "ab\ncd");
  EXPECT_EQ(HyperLink::LinkTable("a<a href=p>b\nc</a>d")[0].end, 4);
  EXPECT_EQ(HyperLink::Shown("<a href=p><color=red>x</color></a>"), "<color=red>x</color>");
  EXPECT_TRUE(HyperLink::LinkTable("<a href= p>x</a> <a>y</a>").empty());
}

class HyperLinkTest : public formtest::FormTest {
 protected:
  // The raw text is pasted into JSON unescaped, so it must hold no quote, backslash or line break.
  // Returns null if the build fails, which callers check first.
  HyperLink* Make(const std::string& raw, float width, float height = 400) {
    const std::string json = R"({"name": "Link", "rect": {"anchors": "top-left", "pivot": [0, 1], "size": [)" +
                             std::to_string(width) + ", " + std::to_string(height) +
                             R"(], "pos": [40, -100]}, "components": [{"type": "HyperLink", "style": "body", "text": )" +
                             "\"" + raw + "\"}]}";
    engine::GameObject* object = uitest::Build(json, canvas);
    game.StepFrames(2);
    auto* link = object ? object->GetComponent<HyperLink>() : nullptr;
    if (link) link->OnLinkClick.AddListener([this](const std::string& name) { clicked.push_back(name); });
    return link;
  }
  static engine::Vec2 Centre(const engine::Rect& r) { return r.center(); }
  std::vector<std::string> clicked;
};

TEST_F(HyperLinkTest, AWrappedLinkHasARectanglePerLineAndEitherRaisesItsName) {
  HyperLink* link = Make("前<a href=far>一二三四五六七八九十</a>后", 200);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->text(), "前一二三四五六七八九十后");
  link->GetMesh();
  ASSERT_EQ(link->infos.size(), 1u);
  const auto& rects = link->infos[0].rects;
  ASSERT_EQ(rects.size(), 2u);
  // Local y grows upwards, so the second rectangle's top edge must lie under the first one's
  // bottom edge, give or take one unit.
  EXPECT_LT(rects[1].y + rects[1].height, rects[0].y + 1) << "the second line lies below the first";
  ClickLocal(link->gameObject(), Centre(rects[0]));
  ClickLocal(link->gameObject(), Centre(rects[1]));
  EXPECT_EQ(clicked, (std::vector<std::string>{"far", "far"}));
  // The glyph before the link and the blank space after the text are no link.
  ClickLocal(link->gameObject(), {rects[0].x - 15, Centre(rects[0]).y});
  ClickLocal(link->gameObject(), {Centre(rects[1]).x, rects[1].y - 60});
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(HyperLinkTest, TheFirstLinkUnderTheClickWins) {
  HyperLink* link = Make("<a href=one>甲乙</a> 和 <a href=two><color=#A5352A>丙丁</color></a>", 600);
  ASSERT_NE(link, nullptr);
  link->GetMesh();
  ASSERT_EQ(link->infos.size(), 2u);
  ASSERT_EQ(link->infos[1].rects.size(), 1u);
  EXPECT_GT(link->infos[1].rects[0].x, link->infos[0].rects[0].x + link->infos[0].rects[0].width);
  // Clicking the second link before the first shows that the position, not the order in the text,
  // picks the name.
  ClickLocal(link->gameObject(), Centre(link->infos[1].rects[0]));
  ClickLocal(link->gameObject(), Centre(link->infos[0].rects[0]));
  EXPECT_EQ(clicked, (std::vector<std::string>{"two", "one"}));
}

TEST_F(HyperLinkTest, ALinkCutOffTheTextIsNeverClickable) {
  // Sixteen glyphs come before the link, more than the 200 by 40 box holds, so the link keeps its
  // entry in infos but gets no rectangle.
  HyperLink* link = Make("一二三四五六七八九十一二三四五六<a href=gone>七八</a>", 200, 40);
  ASSERT_NE(link, nullptr);
  link->SetTruncate(true);
  link->GetMesh();
  ASSERT_EQ(link->infos.size(), 1u);
  EXPECT_TRUE(link->infos[0].rects.empty());
}

TEST_F(HyperLinkTest, ACopyKeepsItsLinks) {
  HyperLink* link = Make("<a href=copy>甲乙丙</a>", 400);
  ASSERT_NE(link, nullptr);
  engine::GameObject* copy = engine::GameObject::Instantiate(link->gameObject(), canvas);
  game.StepFrames(2);
  auto* cloned = copy->GetComponent<HyperLink>();
  cloned->GetMesh();
  ASSERT_EQ(cloned->infos.size(), 1u);
  EXPECT_EQ(cloned->infos[0].name, "copy");
  EXPECT_EQ(cloned->text(), "甲乙丙");
  // New link text replaces the old table once the mesh is built again.
  link->SetLinkText("<a href=new>丁</a>");
  link->GetMesh();
  EXPECT_EQ(link->infos[0].name, "new");
}

}  // namespace
