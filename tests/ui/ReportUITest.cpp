// The chronicle list: lines measured once, laid out top down, and only the lines in sight given
// objects, which are reused as the view scrolls.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/ReportUI.h"

namespace {

// Each line carries its number, so a test can tell from the text which line an object shows.
std::vector<std::string> Lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back("【" + std::to_string(i) + "年】你忆起了河边摸鱼。");
  return lines;
}

class ReportUITest : public kit_test::KitFixture {
 protected:
  ReportUITest() {
    std::ifstream in(TESS_TEST_DIR "/fixtures/ui/Report.json");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    auto* object = engine::GameObject::Instantiate(*engine::Layout::Parse(text, "Report"), canvas);
    report = object->GetComponent<tess::ReportUI>();
    scroll = object->GetComponent<engine::ui::ScrollRect>();
    content = object->FindChild("Viewport/Content");
  }

  // Cells also holds inactive objects kept for reuse, so only the active ones count as drawn. The
  // tests read the front as the topmost visible line and the back as the lowest.
  std::vector<const engine::ui::Text*> Drawn() const {
    std::vector<const engine::ui::Text*> out;
    for (const auto* cell : report->Cells()) {
      if (cell->gameObject().activeSelf()) out.push_back(cell);
    }
    return out;
  }
  float ContentHeight() const { return content->transform().rect().height; }

  tess::ReportUI* report = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  engine::GameObject* content = nullptr;
};

TEST_F(ReportUITest, AFewLinesFillTheViewportAndAreAllDrawn) {
  report->Show(Lines(3));
  game.Step();
  EXPECT_FLOAT_EQ(ContentHeight(), 800) << "never shorter than the viewport";
  ASSERT_EQ(Drawn().size(), 3u);
  EXPECT_EQ(Drawn()[0]->text(), Lines(3)[0]);
  EXPECT_FLOAT_EQ(report->LineTop(0), -10);
  const float h = report->Cells()[0]->transform().rect().height;
  EXPECT_GT(h, 20);
  // Tops grow more negative downwards: the next line starts one line height and a gap of 14 lower.
  // With a height of 24 it would be at -10 - 24 - 14 = -48.
  EXPECT_FLOAT_EQ(report->LineTop(1), -10 - h - 14);
  EXPECT_FLOAT_EQ(Drawn()[1]->transform().anchoredPosition().y, report->LineTop(1));

  // Without an argument the list becomes empty, and no object may stay active.
  report->Show();
  EXPECT_EQ(report->LineCount(), 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ReportUITest, ALongChronicleDrawsOnlyWhatIsInSightAndEndsAtTheNewestLine) {
  report->Show(Lines(2000));
  game.Step();
  // These lines overrun the viewport, so the height follows their total instead of the minimum of
  // 800.
  EXPECT_FLOAT_EQ(ContentHeight(), 10 + report->TotalHeight());
  const auto cells = report->Cells().size();
  EXPECT_LT(cells, 30u) << "objects only for the lines in sight";
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ(Drawn().back()->text(), Lines(2000).back()) << "scrolled to the bottom";

  // The view stands at the bottom when the line is added and has to follow to the new end.
  report->Add("新的一年");
  game.Step();
  EXPECT_EQ(report->LineCount(), 2001);
  EXPECT_EQ(Drawn().back()->text(), "新的一年");

  scroll->SetVerticalNormalizedPosition(1);  // to the top
  game.Step();
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ(Drawn().front()->text(), Lines(1).front());
  // One more is allowed because a view that cuts a line at both edges can show one line more than
  // a view aligned with an edge.
  EXPECT_LE(report->Cells().size(), cells + 1) << "objects are reused while scrolling";
}

TEST_F(ReportUITest, ALineThatWrapsTakesTheHeightOfItsLines) {
  report->Show({"一", std::string(300, 'w'), "三"});
  game.Step();
  // Two neighbouring tops differ by a height plus the gap, so the gap is taken off: -10 and -48
  // give 38 - 14 = 24.
  const float one = report->LineTop(0) - report->LineTop(1) - 14;
  const float wrapped = report->LineTop(1) - report->LineTop(2) - 14;
  EXPECT_GT(wrapped, 2 * one) << "a wrapped line pushes the next one down";
}

}  // namespace
