/*
 * Checks two repeating effects, a banner that fades and an object that pulses in size. Time is
 * advanced in 0.1 s steps, and alpha or scale is read at the turning points. The banner is also
 * tested when disabled and enabled again, and without any pictures.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"
#include "ui/ImageControl.h"
#include "ui/ObjTwinkle.h"

namespace {

TEST(ImageControlTest, OnePictureFadesUpAndDownEverySixSecondsAndRestartsWhenEnabled) {
  TestEngine game;
  auto* object = engine::GameObject::Create("Banner");
  object->SetActive(false);
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* show = object->AddComponent<tess::ImageControl>();
  show->ShowImage = engine::Ref<engine::ui::Image>(image);
  show->ShowSprites = {"Sprite/a"};
  object->SetActive(true);
  EXPECT_FLOAT_EQ(image->color().a, 0.4f);
  EXPECT_EQ(image->spritePath(), "Sprite/a");
  // Alpha climbs from 0.4 to 0.7 in three seconds and is back at 0.4 after six.
  game.StepFrames(30, 0.1);
  EXPECT_NEAR(image->color().a, 0.7f, 1e-5);
  game.StepFrames(30, 0.1);
  EXPECT_NEAR(image->color().a, 0.4f, 1e-5);
  // Halfway up the second rise: 1.5 of 3 seconds adds half of 0.3, giving 0.55.
  game.StepFrames(15, 0.1);
  EXPECT_NEAR(image->color().a, 0.55f, 1e-5);
  show->SetEnabled(false);
  game.StepFrames(10, 0.1);
  EXPECT_NEAR(image->color().a, 0.55f, 1e-5) << "stopped";
  // Enabling begins the fade anew at 0.4 instead of going on from 0.55.
  show->SetEnabled(true);
  EXPECT_FLOAT_EQ(image->color().a, 0.4f);
}

TEST(ImageControlTest, WithoutPicturesShowsNothing) {
  TestEngine game;
  auto* object = engine::GameObject::Create("Banner");
  auto* image = object->AddComponent<engine::ui::Image>();
  // Pure red, so a reset to white would show as a green value of 1.
  image->SetColor({1, 0, 0, 1});
  object->AddComponent<tess::ImageControl>();
  game.StepFrames(10, 0.1);
  EXPECT_FLOAT_EQ(image->color().g, 0);
}

TEST(ObjTwinkleTest, PulsesEverySecond) {
  TestEngine game;
  auto* star = engine::GameObject::Create("Star");
  star->AddComponent<tess::ObjTwinkle>()->AnimaKey = "star";
  game.Step(0.1);  // it starts with the first frame
  // Half a second brings the scale down to 0.8, and the next half brings it back to 1. The
  // tolerance of 0.02 allows for frame timing.
  game.StepFrames(5, 0.1);
  EXPECT_NEAR(star->transform().localScale().x, 0.8f, 0.02);
  game.StepFrames(5, 0.1);
  EXPECT_NEAR(star->transform().localScale().x, 1.0f, 0.02);
  game.StepFrames(5, 0.1);
  EXPECT_NEAR(star->transform().localScale().x, 0.8f, 0.02) << "and again";
}

}  // namespace
