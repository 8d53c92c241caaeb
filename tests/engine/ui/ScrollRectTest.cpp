/*
 * Drives a ScrollRect with synthetic wheel, drag and click input and checks its offset, its
 * clipping and which row a press reaches. Each test calls Fill first, which builds the content
 * under the view and sets the scroll, content and clicks members that the assertions read. Input
 * is followed by a game step before its results are read, while setting a normalised position
 * shows in the offset at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using engine::GameObject;
using namespace engine::ui;
using engine::Vec2;

// A 400 x 300 view at (100, 200) over a column of rows 100 high, each a button.
struct ScrollRectTest : ::testing::Test {
  TestEngine game;
  GameObject* canvas = uitest::MakeCanvas();
  GameObject* view = uitest::Place(canvas, "View", 100, 200, 400, 300);
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  std::vector<int> clicks;

  void Fill(int rows) {
    content = engine::GameObject::Create("Content", view);
    auto& t = content->transform();
    // Anchored across the view's top edge with a top pivot, so the content takes the view's width
    // and grows downwards as the fitter raises its height.
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, 0});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // Sized before any listener can run, since each one indexes clicks by its row number.
    clicks.assign(rows, 0);
    for (int i = 0; i < rows; ++i) {
      Button* b = uitest::MakeButton(content, "Row" + std::to_string(i), 0, 0, 10, 100);
      b->onClick.AddListener([this, i] { ++clicks[i]; });
    }
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = engine::Ref<GameObject>(content);
    game.StepFrames(2);
  }

  int Clicked() const {
    for (std::size_t i = 0; i < clicks.size(); ++i) {
      if (clicks[i] > 0) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(ScrollRectTest, ClipsToTheViewportAndScrollsByWheelAndDrag) {
  Fill(10);
  EXPECT_FLOAT_EQ(content->transform().rect().height, 1000);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  // Row 3 lies below the view: a press there reaches nothing, and it is not drawn.
  EXPECT_EQ(EventSystem::Raycast({300, 550}), nullptr);
  for (const DrawnElement& e : CanvasRenderer::Collect()) {
    EXPECT_NE(e.graphic->gameObject().name(), "Row5");
  }
  std::vector<Vec2> values;
  scroll->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });

  EventSystem::Wheel({300, 350}, -2);  // towards the end
  game.Step();
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 2 * scroll->scrollSensitivity);
  EXPECT_EQ(values.size(), 1u);

  // A drag moves the content with the finger and clicks nothing.
  EventSystem::Drag({300, 450}, {300, 250});
  game.Step();
  EXPECT_EQ(Clicked(), -1);
  EXPECT_NEAR(scroll->contentOffset().y, 2 * scroll->scrollSensitivity + 200, 1);

  // Far past the end stays at the end.
  EventSystem::Wheel({300, 350}, -100);
  game.StepFrames(3);
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 700);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // At offset 700 this press is 450 - 200 + 700 = 950 down the content, inside the row that spans
  // 900 to 1000.
  EventSystem::ClickAt({300, 450});  // the last row is at the bottom of the view now
  game.Step();
  EXPECT_EQ(Clicked(), 9);
}

TEST_F(ScrollRectTest, NormalisedPositionSetsTheOffsetAndShortContentStaysAtTheTop) {
  Fill(10);
  // The range is 1000 - 300 = 700 and 1 means the top, so 0.5 gives (1 - 0.5) * 700 = 350.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 350);
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 700);
  GameObject::Destroy(view);
  view = uitest::Place(canvas, "View2", 100, 200, 400, 300);
  // Two rows make 200 of content in a view of 300, which leaves no range to scroll. Fill also
  // replaces scroll and content, which belonged to the destroyed view.
  Fill(2);
  EventSystem::Wheel({300, 350}, -3);
  game.StepFrames(2);
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(ScrollRectTest, LongListDrawsOnlyTheRowsInSight) {
  Fill(5000);
  // Half of 500000 - 300 is 249850, so the view covers 249850 to 250150 and touches the four rows
  // 2498 to 2501.
  scroll->SetVerticalNormalizedPosition(0.5f);
  game.Step();
  std::size_t rows = 0;
  for (const DrawnElement& e : CanvasRenderer::Collect()) rows += e.graphic->gameObject().parent() == content;
  EXPECT_GE(rows, 3u);
  EXPECT_LE(rows, 5u);
}

}  // namespace
