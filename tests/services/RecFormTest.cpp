/*
 * Checks the recommended games list at two levels: the weighted draw that picks and orders rows,
 * and the form that shows the drawn rows and opens a page per click. Rows are built from JSON
 * text, so each check also passes through the row parser. The draw takes its chances from the
 * row's weight, and the form shows the same selection, which is why its rows come in no fixed
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "foundation/ScopedRandom.h"
#include "services/RecForm.h"
#include "services/RecPage.h"

namespace {

using tess::RecData;
using tess::RecForm;

std::string Game(const std::string& name, int prio, const std::string& url = "https://example.com/") {
  return R"({"url": ")" + url + name + R"(", "name": ")" + name + R"(", "icon": "", "code": "com.example.)" + name +
         R"(", "desc": "一款游戏", "prio": )" + std::to_string(prio) + "}";
}

class RecFormTest : public formtest::FormTest {};

TEST_F(RecFormTest, WeightedOrderLeavesOutGamesWithoutWeight) {
  // The fixed seed makes the 4000 draws repeatable, so the tolerance below cannot fail by chance
  // from run to run.
  tess::ScopedRandom seeded(7);
  const auto rows = Rows<RecData>("[" + Game("zero", 0) + ", " + Game("three", 3) + ", " + Game("one", 1) + "]");
  ASSERT_EQ(rows.size(), 3u);
  int three_first = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    const auto order = RecForm::DrawOrder(rows);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0]->Name(), "zero");
    // Compares the entries themselves, not their names: a row drawn first must not be drawn again.
    EXPECT_NE(order[0], order[1]);
    three_first += order[0]->Name() == "three" ? 1 : 0;
  }
  // Weights 3 and 1 put "three" first in 3 / (3 + 1) = 0.75 of the draws.
  EXPECT_NEAR(three_first / static_cast<double>(draws), 0.75, 0.03);
  EXPECT_TRUE(RecForm::DrawOrder(Rows<RecData>("[" + Game("neg", -2) + "]")).empty());
}

TEST_F(RecFormTest, RowsShowTheDrawnGamesAndDownloadOpensTheirPage) {
  engine::GameObject* object = Open("RecForm");
  auto* form = object ? object->GetComponent<RecForm>() : nullptr;
  ASSERT_NE(form, nullptr);
  // "zero" has no weight and must not appear; "bad" has weight but an address that is not a web
  // one, so it is shown and its click does nothing.
  const auto rows = Rows<RecData>("[" + Game("zero", 0) + ", " + Game("solo", 5) + ", " +
                                  Game("bad", 1, "intent://example/") + "]");
  form->ShowData(rows);
  game.StepFrames(2);
  engine::GameObject* panel = form->ListPanel.Get();
  ASSERT_EQ(panel->childCount(), 2u);
  std::vector<std::string> names{TextOf(panel->GetChild(0)->FindChild("Name")),
                                 TextOf(panel->GetChild(1)->FindChild("Name"))};
  // The draw decides which game comes first, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad", "solo"}));
  EXPECT_EQ(TextOf(panel->GetChild(0)->FindChild("Desc")), "一款游戏");
  Click(panel->GetChild(0)->FindChild("DownBtn"));
  Click(panel->GetChild(1)->FindChild("DownBtn"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/solo"})) << "only web addresses open";
}

}  // namespace
