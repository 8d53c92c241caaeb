/*
 * Plays a three-picture animation in steps of 0.1 s and watches which sprite is shown and whether
 * the image is visible. Without looping it plays once and hides. With random ranges it alternates
 * between hidden waits and a number of loops.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/RandomSource.h"
#include "support/TestEngine.h"
#include "ui/FrameAnima.h"

namespace {

class FrameAnimaTest : public testing::Test {
 protected:
  // Fills every setting while the host is inactive, so the animation wakes with its sprites, times
  // and ranges in place.
  tess::FrameAnima& Make(bool loop, std::vector<int> randomShow, std::vector<int> randomTime = {}) {
    auto* host = engine::GameObject::Create("Fire");
    host->SetActive(false);
    image = engine::GameObject::Create("Image", host)->AddComponent<engine::ui::Image>();
    auto* anima = host->AddComponent<tess::FrameAnima>();
    anima->ShowImage = engine::Ref<engine::ui::Image>(image);
    anima->ShowSprites = {"Sprite/a", "Sprite/b", "Sprite/c"};
    anima->FrameTime = 0.2f;
    anima->LoopFlag = loop;
    anima->randomShow = std::move(randomShow);
    anima->randomTime = std::move(randomTime);
    host->SetActive(true);
    return *anima;
  }
  bool Shown() const { return image->gameObject().activeSelf(); }
  TestEngine game;
  engine::ui::Image* image = nullptr;
};

TEST_F(FrameAnimaTest, WithoutLoopPlaysOnceAndHides) {
  auto& anima = Make(false, {});
  anima.Show();
  EXPECT_EQ(image->spritePath(), "Sprite/a");
  // Three steps make 0.3 s, enough to pass the 0.2 s FrameTime once, so each group moves on by one
  // picture.
  game.StepFrames(3, 0.1);
  EXPECT_EQ(image->spritePath(), "Sprite/b");
  game.StepFrames(3, 0.1);
  EXPECT_EQ(image->spritePath(), "Sprite/c");
  EXPECT_TRUE(Shown());
  game.StepFrames(3, 0.1);
  EXPECT_FALSE(Shown());
  game.StepFrames(30, 0.1);
  EXPECT_FALSE(Shown()) << "a plain animation stays hidden";
}

TEST_F(FrameAnimaTest, RandomShowPlaysItsLoopsHidesAndComesBack) {
  // The upper bounds are excluded, so these ranges leave a single possible value each and the test
  // does not depend on chance.
  auto& anima = Make(true, {1, 2}, {2, 3});  // one loop, two seconds hidden
  EXPECT_FALSE(Shown()) << "hidden when created";
  // 2.1 s, just past the two hidden seconds.
  game.StepFrames(21, 0.1);
  EXPECT_TRUE(Shown());
  game.StepFrames(9, 0.1);  // three pictures, then the first again counts a loop
  EXPECT_EQ(anima.Loops(), 1);
  EXPECT_TRUE(Shown()) << "one loop is not more than one";
  game.StepFrames(9, 0.1);
  // The image hides once the count exceeds the drawn number: 1 is not more than 1, but 2 is.
  EXPECT_EQ(anima.Loops(), 2);
  EXPECT_FALSE(Shown());
  game.StepFrames(21, 0.1);
  EXPECT_TRUE(Shown());
}

}  // namespace
