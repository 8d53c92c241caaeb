/*
 * Runs tweens on a box by stepping whole frames and checks where the box is and whether the
 * completion callback ran. A frame counts as 1/60 of a second, so durations translate directly
 * into step counts. Ids are what link a started tween to later Kill and IsTweening calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/Tweens.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

struct TweenTest : ::testing::Test {
  // Declared first so that the engine exists before the canvas and box are created.
  TestEngine game;
  GameObject* canvas = uitest::MakeCanvas();
  GameObject* box = uitest::Place(canvas, "Box", 0, 0, 100, 100);
};

TEST_F(TweenTest, ReachesItsEndAtItsTimeAndCompletesOnce) {
  const float start_x = box->transform().localPosition().x;
  box->transform().SetLocalPosition({start_x, 0});
  int done = 0;
  Tweens::MoveY(*box, 200, 2).SetId("Box").SetEase(Ease::Linear).OnComplete([&] { ++done; });
  game.StepFrames(60);
  EXPECT_NEAR(box->transform().localPosition().y, 100, 0.01);
  EXPECT_FLOAT_EQ(box->transform().localPosition().x, start_x);
  // Frame 119 of the 120 that two seconds take, so the tween must still be short of its end.
  game.StepFrames(59);
  EXPECT_EQ(done, 0);
  EXPECT_LT(box->transform().localPosition().y, 200);
  game.Step();
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 200);
  EXPECT_EQ(done, 1);
  game.StepFrames(10);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tweens::IsTweening("Box"));
}

TEST_F(TweenTest, KilledTweenStopsWhereItIsAndNeverCompletes) {
  int done = 0;
  Tweens::Scale(*box, 2.0f, 1).SetId("Pulse").SetEase(Ease::Linear).OnComplete([&] { ++done; });
  game.StepFrames(30);
  EXPECT_NEAR(box->transform().localScale().x, 1.5, 0.01);
  EXPECT_EQ(Tweens::Kill("Pulse"), 1);
  const float held = box->transform().localScale().x;
  game.StepFrames(90);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(box->transform().localScale().x, held);
  // A new tween under the same id runs in full.
  Tweens::MoveX(*box, 50, 0.5f).SetId("Pulse").OnComplete([&] { ++done; });
  game.StepFrames(30);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(box->transform().localPosition().x, 50);
}

TEST_F(TweenTest, EaseOutLeadsAndADestroyedTargetEndsItsTween) {
  box->transform().SetLocalPosition({0, 0});
  // No ease is set, so this checks the default one.
  Tweens::MoveX(*box, 100, 1);
  game.StepFrames(30);
  EXPECT_GT(box->transform().localPosition().x, 60);  // ease-out is past half way at half time
  int done = 0;
  Tweens::MoveX(*box, 0, 1).SetId("Gone").OnComplete([&] { ++done; });
  GameObject::Destroy(box);
  // Ninety frames outlast the 60 the tween would need, so a completion that was merely late would
  // show.
  game.StepFrames(90);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(Tweens::IsTweening("Gone"));
}

}  // namespace
