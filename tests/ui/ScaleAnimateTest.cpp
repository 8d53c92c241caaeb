/*
 * Steps the clock in quarter seconds and compares an object's scale with values worked out by
 * hand, for an endless pulse between two bounds and for one-off show and hide animations.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/AnimateTool.h"
#include "ui/ScaleAnimate.h"

namespace {

TEST(ScaleAnimateTest, SwingsBetweenTheBoundsTurningExactlyAtThem) {
  TestEngine game;
  auto* object = engine::GameObject::Create("Pulse");
  auto* pulse = object->AddComponent<tess::ScaleAnimate>();
  const auto scale = [&] { return object->transform().localScale().x; };
  game.StepFrames(4, 0.25);  // +0.2
  EXPECT_NEAR(scale(), 1.2f, 1e-5);
  // The step that would pass the bound ends exactly on it and turns the direction, so no rounding
  // error is carried into the way back.
  game.Step(0.25);
  EXPECT_FLOAT_EQ(scale(), 1.2f) << "clamped at the top";
  EXPECT_FALSE(pulse->Growing());
  // Two seconds at 0.2 a second: 1.2 - 0.4 = 0.8.
  game.StepFrames(8, 0.25);
  EXPECT_NEAR(scale(), 0.8f, 1e-5);
  game.Step(0.25);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  EXPECT_TRUE(pulse->Growing());
  pulse->OpenState = false;
  game.StepFrames(4, 0.25);
  EXPECT_FLOAT_EQ(scale(), 0.8f) << "paused";
}

TEST(AnimateToolTest, ShowGrowsToOneAndHideShrinksThenHides) {
  TestEngine game;
  auto* box = engine::GameObject::Create("Box");
  box->SetActive(false);
  tess::AnimateTool::ScaleShow(*box, 1.0f, 0.5f);
  EXPECT_TRUE(box->activeSelf());
  game.StepFrames(2, 0.25);
  // Growing from 0.5 to 1 takes one second, so half a second gives 0.5 + 0.25.
  EXPECT_NEAR(box->transform().localScale().x, 0.75f, 1e-4) << "constant speed";
  game.StepFrames(4, 0.25);
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1);
  tess::AnimateTool::ScaleHide(*box, 0.5f, 0.2f);
  game.StepFrames(4, 0.25);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_NEAR(box->transform().localScale().x, 0.2f, 1e-4);
}

}  // namespace
