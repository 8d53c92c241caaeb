/*
 * Checks how clicks and drags reach buttons and sliders. EventSystem queues the input and the next
 * step handles it, so a step stands between each click and its check. A click on an object is sent
 * through the ray cast at its place, so whatever lies in front can take it. Further tests cover
 * handlers that layouts bind by method name, in the original and in clones.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::EventSystem;

class ClickProbe : public engine::Component {
 public:
  int clicks = 0;
  void OnProbeClick() { ++clicks; }
};
ENGINE_COMPONENT(ClickProbe);
// The JSON layouts below refer to the type and the method by these names as strings, so renaming
// either means changing the JSON as well.
ENGINE_ACTION(ClickProbe, OnProbeClick);

// The engine is declared before the canvas because members are initialised in that order.
struct InputTest : ::testing::Test {
  TestEngine game;
  GameObject* canvas = uitest::MakeCanvas();
};

TEST_F(InputTest, ClickRunsTheButtonsListenersThroughTheRayCast) {
  Button* a = uitest::MakeButton(canvas, "A", 100, 100, 200, 80);
  Button* b = uitest::MakeButton(canvas, "B", 100, 300, 200, 80);
  int a_clicks = 0, b_clicks = 0;
  a->onClick.AddListener([&] { ++a_clicks; });
  const int id = b->onClick.AddListener([&] { ++b_clicks; });
  game.Step();
  EventSystem::Click(a->gameObject());
  game.Step();
  EXPECT_EQ(a_clicks, 1);
  EXPECT_EQ(b_clicks, 0);
  // B spans 100 to 300 across and 300 to 380 down, so the point hits it and misses A, which ends
  // at 180.
  EventSystem::ClickAt({150, 330});  // inside B
  game.Step();
  EXPECT_EQ(b_clicks, 1);
  b->onClick.RemoveListener(id);
  EventSystem::Click(b->gameObject());
  game.Step();
  EXPECT_EQ(b_clicks, 1);
  EventSystem::ClickAt({600, 1000});  // nothing there
  game.Step();
  EXPECT_EQ(a_clicks, 1);
}

TEST_F(InputTest, LaterSiblingInFrontTakesTheClickUnlessItIsNoTarget) {
  Button* under = uitest::MakeButton(canvas, "Under", 100, 100, 200, 80);
  int clicks = 0;
  under->onClick.AddListener([&] { ++clicks; });
  // Spans 50 to 450 both ways and so hides the whole button; as the later sibling it lies in
  // front.
  GameObject* cover = uitest::Place(canvas, "Cover", 50, 50, 400, 400);
  auto* image = cover->AddComponent<engine::ui::Image>();
  game.Step();
  EventSystem::Click(under->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 0);
  image->raycastTarget = false;
  EventSystem::Click(under->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 1);
  // A canvas group that does not block lets the click through too; moving the button in front
  // works as well.
  image->raycastTarget = true;
  // The image is a ray cast target again, so only the group's setting can let this click through.
  cover->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
  EventSystem::Click(under->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, NestedSortingCanvasLiftsAnObjectAboveADimmer) {
  Button* target = uitest::MakeButton(canvas, "Target", 100, 100, 200, 80);
  int clicks = 0;
  target->onClick.AddListener([&] { ++clicks; });
  uitest::Place(canvas, "Dimmer", 0, 0, 720, 1280)->AddComponent<engine::ui::Image>();
  game.Step();
  EventSystem::Click(target->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 0);
  auto* lift = target->gameObject().AddComponent<engine::ui::Canvas>();
  // Sorting order 10 lifts the button over the full-screen dimmer although it is the earlier
  // sibling.
  lift->SetSorting(true, 10);
  auto* caster = target->gameObject().AddComponent<engine::ui::GraphicRaycaster>();
  EventSystem::Click(target->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 1);
  engine::Component::Destroy(caster);
  engine::Component::Destroy(lift);
  // Without the nested canvas the button is behind the dimmer again, so the count stays at one.
  EventSystem::Click(target->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, NonInteractableAndThrowingAndDoubleClicks) {
  Button* b = uitest::MakeButton(canvas, "B", 100, 100, 200, 80);
  int clicks = 0, doubles = 0;
  b->onClick.AddListener([&] { ++clicks; });
  b->onDoubleClick.AddListener([&] { ++doubles; });
  game.Step();
  b->SetInteractable(false);
  EventSystem::Click(b->gameObject());
  game.Step();
  EXPECT_EQ(clicks, 0);
  b->SetInteractable(true);
  // Puts a full second between the click that was ignored and the next one, so the two cannot pair
  // up as a double click.
  game.Step(1.0);

  // Queued clicks are handled at the next frame: these two come 0.2 s apart.
  EventSystem::Click(b->gameObject());
  game.Step();
  EventSystem::Click(b->gameObject());
  game.Step(0.2);
  // A double click also counts as two plain clicks: both handlers run.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
  game.Step(0.5);
  EventSystem::Click(b->gameObject());  // 0.5 s later: a new first click
  game.Step();
  EXPECT_EQ(doubles, 1);

  LogCapture log;
  b->onClick.AddListener([] { throw std::runtime_error("bad action"); });
  EventSystem::Click(b->gameObject());
  game.Step();
  EXPECT_EQ(log.Count("bad action"), 1u);
  // The pair, the click after the pause and this one make four. The counting listener was added
  // before the throwing one and has already run when the exception comes.
  EXPECT_EQ(clicks, 4);
  game.Step();  // the game goes on
}

TEST_F(InputTest, LayoutBindsClicksByMethodNameAndKeepsThemOnRemoveAll) {
  GameObject* panel = uitest::Build(R"({ "name": "Panel", "rect": { "anchors": "stretch" },
      "components": [ { "type": "ClickProbe" } ],
      "children": [ { "name": "Go", "rect": { "anchors": "center", "size": [200, 100] },
        "components": [ { "type": "Image" }, { "type": "Button", "onClick": "OnProbeClick" } ] } ] })",
                                    canvas);
  ASSERT_NE(panel, nullptr);
  auto* probe = panel->GetComponent<ClickProbe>();
  auto* button = panel->FindChild("Go")->GetComponent<Button>();
  // Removes listeners added in code but not the handler bound by the layout, which is why the
  // probe still counts the click below.
  button->onClick.RemoveAllListeners();
  int code = 0;
  button->onClick.AddListener([&] { ++code; });
  game.Step();
  EventSystem::Click(*panel->FindChild("Go"));
  game.Step();
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_EQ(code, 1);

  LogCapture log;
  uitest::Build(R"({ "name": "Bad", "components": [ { "type": "Button", "onClick": "NoSuchMethod" } ] })", canvas);
  // No step or click has happened, so the unknown method must be reported while the layout is
  // being built.
  EXPECT_EQ(log.Count("NoSuchMethod"), 1u);
}

TEST_F(InputTest, ClonedRowsCallTheirOwnBoundComponent) {
  GameObject* row = uitest::Build(R"({ "name": "Row", "rect": { "anchors": "top-left", "size": [200, 100], "pivot": [0, 1] },
      "components": [ { "type": "ClickProbe" }, { "type": "Image" }, { "type": "Button", "onClick": "OnProbeClick" } ] })",
                                  canvas);
  GameObject* copy = GameObject::Instantiate(*row, canvas);
  // Rows are 100 high, so moving the copy by 300 keeps them apart and the click can hit only the
  // copy.
  copy->transform().SetAnchoredPosition({0, -300});
  game.Step();
  EventSystem::Click(*copy);
  game.Step();
  // The clone's button must be bound to the probe on the clone; a binding copied as it stands
  // would raise the original's count.
  EXPECT_EQ(copy->GetComponent<ClickProbe>()->clicks, 1);
  EXPECT_EQ(row->GetComponent<ClickProbe>()->clicks, 0);
}

TEST_F(InputTest, SliderFollowsPressAndDragAndSetsWithoutNotifying) {
  GameObject* o = uitest::Place(canvas, "Volume", 100, 100, 400, 40);
  o->AddComponent<engine::ui::Image>();
  GameObject* fill = uitest::Place(o, "Fill", 0, 0, 0, 40);
  auto* slider = o->AddComponent<engine::ui::Slider>();
  slider->fillRect = engine::Ref<GameObject>(fill);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  game.Step();
  // The slider runs from 100 to 500, so 400 gives (400 - 100) / 400 = 0.75.
  EventSystem::ClickAt({400, 120});  // three quarters along
  game.Step();
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
  // The fill is sized through its right anchor, which equals the value's share of the range.
  EXPECT_NEAR(fill->transform().anchorMax().x, 0.75f, 0.01f);
  EventSystem::Drag({400, 120}, {0, 120});  // past the left end
  game.Step();
  // The drag ends 100 units left of the slider, and the value is clamped to the lower end.
  EXPECT_FLOAT_EQ(slider->value(), 0);
  const std::size_t heard = values.size();
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(values.size(), heard);
  slider->wholeNumbers = true;
  // The range so far ended at 1, so it is widened before the value is set; 3.4 then fits and is
  // rounded to 3.
  slider->maxValue = 10;
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
}

}  // namespace
