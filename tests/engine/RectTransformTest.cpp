/*
 * Checks how rectangles are placed from anchors, pivot, size and position, and how children are
 * ordered and moved between parents. The tests hang objects under one canvas, set transform values
 * and compare the resulting world rectangles with numbers worked out by hand. Coordinates grow to
 * the right and upwards, and a Rect gives its lower-left corner followed by width and height.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

class RectTransformTest : public testing::Test {
 protected:
  RectTransformTest() {
    canvas = GameObject::Create("Canvas");
    // Centred means that half of each side lies on either side of zero, which gives the edges
    // -360, 360, -640 and 640 used in the expected values.
    canvas->transform().SetSizeDelta({720, 1280});  // root: centred on the origin
  }
  TestEngine game;
  GameObject* canvas;
};

// sizeDelta is added to the span between the anchors: it is the full size when they coincide and a
// difference from the parent's size when they are apart. anchoredPosition moves the pivot away
// from its anchor point.
struct PlaceCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect world;
};

class RectPlaceTest : public RectTransformTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(RectPlaceTest, WorldRectFromAnchorsPivotSizeAndPosition) {
  const auto& c = GetParam();
  auto* child = GameObject::Create("Child", canvas);
  auto& t = child->transform();
  t.SetAnchors(c.anchorMin, c.anchorMax);
  t.SetPivot(c.pivot);
  t.SetSizeDelta(c.sizeDelta);
  t.SetAnchoredPosition(c.anchoredPosition);
  // For StretchInset the size is 720 - 40 = 680 by 1280 - 100 = 1180, centred, so the corner is
  // (-340, -590). For BottomRight the pivot sits at (360 - 5, -640 + 5), and its x less the width
  // of 60 gives 295.
  EXPECT_EQ(t.worldRect(), c.world);
}

// The canvas spans x -360..360, y -640..640.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlaceTest,
    testing::Values(
        PlaceCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
        PlaceCase{"CentreMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-40, -5, 100, 50}},
        PlaceCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-360, -640, 720, 1280}},
        PlaceCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {-340, -590, 680, 1180}},
        PlaceCase{"TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {200, 80}, {10, -10}, {-350, 550, 200, 80}},
        PlaceCase{"TopStrip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {-360, 520, 720, 120}},
        PlaceCase{"BottomRight", {1, 0}, {1, 0}, {1, 0}, {60, 60}, {-5, 5}, {295, -635, 60, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ScaleAndNestingCarryDownTheChain) {
  auto* panel = GameObject::Create("Panel", canvas);
  panel->transform().SetSizeDelta({400, 400});
  panel->transform().SetAnchoredPosition({100, 0});
  panel->transform().SetLocalScale({0.5f, 0.5f});
  auto* icon = GameObject::Create("Icon", panel);
  icon->transform().SetAnchors({1, 1}, {1, 1});
  icon->transform().SetPivot({1, 1});
  icon->transform().SetSizeDelta({100, 100});
  // Panel spans 0..200 x -100..100 in world; the icon sits in its top-right corner at half size.
  EXPECT_EQ(icon->transform().worldRect(), (Rect{150, 50, 50, 50}));
  // Corner 0 is the lower left and corner 2 the upper right.
  const auto corners = icon->transform().GetWorldCorners();
  EXPECT_EQ(corners[0], (Vec2{150, 50}));
  EXPECT_EQ(corners[2], (Vec2{200, 100}));
  EXPECT_EQ(icon->transform().lossyScale(), (Vec2{0.5f, 0.5f}));
  // The icon's own origin is its pivot, at world (200, 100). The point lies (-25, -25) from it,
  // and dividing by the inherited scale of 0.5 gives -50 on both axes.
  EXPECT_EQ(icon->transform().InverseTransformPoint({175, 75}), (Vec2{-50, -50}));
}

TEST_F(RectTransformTest, LocalPositionAndOffsetsStayInStepWithAnchoredPosition) {
  auto* child = GameObject::Create("Child", canvas);
  auto& t = child->transform();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetSizeDelta({10, 10});
  t.SetLocalPosition({-300, -600});
  // The local position counts from the canvas centre and the anchored one from the anchor at
  // (-360, -640), so -300 + 360 = 60 and -600 + 640 = 40.
  EXPECT_EQ(t.anchoredPosition(), (Vec2{60, 40}));
  t.SetAnchors({0, 0}, {1, 1});
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  // With stretched anchors the offsets are distances from the canvas corners: left -360 + 20 =
  // -340, right 360 - 20 = 340, hence a width of 680; the height follows as 1280 - 60 = 1220.
  t.SetOffsetMin({20, 30});
  t.SetOffsetMax({-20, -30});
  EXPECT_EQ(t.worldRect(), (Rect{-340, -610, 680, 1220}));
  // Axis 0 is the width. The requested 700 is the final size, although the anchors already span
  // 720.
  t.SetSizeWithCurrentAnchors(0, 700);
  EXPECT_FLOAT_EQ(t.rect().width, 700);
}

TEST_F(RectTransformTest, SiblingOrderAndReparenting) {
  auto* a = GameObject::Create("A", canvas);
  auto* b = GameObject::Create("B", canvas);
  auto* c = GameObject::Create("C", canvas);
  // The order goes from A, B, C to B, C, A, and the next move makes it C, B, A.
  a->SetAsLastSibling();
  EXPECT_EQ(canvas->GetChild(0), b);
  EXPECT_EQ(canvas->GetChild(2), a);
  c->SetAsFirstSibling();
  EXPECT_EQ(canvas->GetChild(0), c);
  b->SetParent(c);
  EXPECT_EQ(canvas->FindChild("C/B"), b);
  // Each ".." climbs one parent, from B to C and on to the canvas.
  EXPECT_EQ(b->FindChild("../.."), canvas);
  EXPECT_EQ(GameObject::Find("Canvas/C/B"), b);
  c->SetParent(b);  // would be a loop: refused
  EXPECT_EQ(c->parent(), canvas);
}

}  // namespace
