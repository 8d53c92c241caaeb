/*
 * Checks how the display adapts to screens of other shapes and how frame rate and wakefulness are
 * set. The size arithmetic of AdaptControl and UIScaling is tested through static functions first,
 * then again through components in a running engine. Settings that a component reads as it wakes
 * are made while its object is inactive.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "support/TestEngine.h"
#include "ui/AdaptControl.h"
#include "ui/LudraControl.h"
#include "ui/UIScaling.h"

namespace {

using engine::Vec2;
using tess::AdaptControl;
using tess::UIScaling;

// The fit never exceeds the canvas in these cases. For a 720x1280 reference, a 900x1280 canvas
// gives a 720 wide column, while 720x1600 is used in full.
TEST(AdaptControlTest, KeepsTheReferenceShapeOrTakesATallerScreen) {
  struct Case {
    Vec2 reference, canvas, fit;
  };
  const Case cases[] = {
      {{720, 1280}, {900, 1280}, {720, 1280}},   // wider: a column of the reference shape
      {{720, 1280}, {720, 1600}, {720, 1600}},   // taller: the whole canvas
      {{1280, 720}, {1280, 900}, {1280, 720}},   // landscape, taller: a band
      {{1280, 720}, {1600, 720}, {1600, 720}},   // landscape, wider: as it is
  };
  for (const auto& c : cases) {
    const Vec2 fit = AdaptControl::FitSize(c.reference, c.canvas);
    EXPECT_FLOAT_EQ(fit.x, c.fit.x) << c.canvas.x << "x" << c.canvas.y;
    EXPECT_FLOAT_EQ(fit.y, c.fit.y) << c.canvas.x << "x" << c.canvas.y;
  }
}

TEST(AdaptControlTest, SizesItsPanelWhenItStarts) {
  TestEngine game;
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  auto* panel = engine::GameObject::Create("Panel", canvas);
  // Starts off centre, so the zero x position below proves that the component moved the panel as
  // well as sizing it.
  panel->transform().SetLocalPosition({30, 40});
  auto* adapt = panel->AddComponent<AdaptControl>();
  adapt->Panel = engine::Ref<engine::GameObject>(panel);
  game.Step();
  EXPECT_FLOAT_EQ(panel->transform().rect().width, 720);
  EXPECT_FLOAT_EQ(panel->transform().rect().height, 1280);
  EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 0);
}

TEST(UIScalingTest, EnlargesOnlyOnRelativelyTallerScreens) {
  // Compares height to width on both sides: 2340/1080 is 2.1667, 1280/720 is 1.7778, and their
  // quotient is 1.21875. A 1080x1920 screen has the reference shape and gives 1.
  EXPECT_NEAR(UIScaling::Ratio({720, 1280}, {1080, 2340}, 0), 1.21875f, 1e-5);
  EXPECT_FLOAT_EQ(UIScaling::Ratio({720, 1280}, {1080, 1920}, 0), 1);
  // The third argument is taken off both heights before dividing, so 2340 becomes 2240 and 1280
  // becomes 1180.
  EXPECT_NEAR(UIScaling::Ratio({720, 1280}, {1080, 2340}, 100), (2240.0 / 1080) / (1180.0 / 720), 1e-5);

  TestEngine game;
  engine::ui::Screen::SetSize(1080, 2340);
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  auto* banner = engine::GameObject::Create("Banner", canvas);
  // An uneven scale shows that the ratio multiplies what is there: y goes from 0.5 to 0.609375
  // rather than to 1.21875.
  banner->transform().SetLocalScale({1, 0.5f});
  canvas->SetActive(false);
  auto* scaling = canvas->AddComponent<UIScaling>();
  scaling->tfms.emplace_back(banner);
  canvas->SetActive(true);
  EXPECT_NEAR(banner->transform().localScale().x, 1.21875f, 1e-5);
  EXPECT_NEAR(banner->transform().localScale().y, 0.609375f, 1e-5);
}

TEST(LudraControlTest, SetsTheFrameRateAndKeepsTheScreenAwake) {
  TestEngine game;
  auto* object = engine::GameObject::Create("Ludra");
  object->SetActive(false);
  // Set before activation, because the check follows at once without stepping a frame.
  object->AddComponent<tess::LudraControl>()->FrameRate = 45;
  object->SetActive(true);
  EXPECT_EQ(engine::ui::Screen::targetFrameRate(), 45);
  EXPECT_TRUE(engine::ui::Screen::keepAwake());
}

}  // namespace
