/*
 * Drives the countdown and the self-hiding timer with simulated frames, so no real time passes.
 * The countdown tests record callbacks with the second in which they came and compare the whole
 * list, which checks order, number and timing together. The other timer is watched through its
 * object's active flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestEngine.h"
#include "ui/DownTimer.h"
#include "ui/ObjectTimer.h"

namespace {

using tess::DownTimer;

class DownTimerTest : public testing::Test {
 protected:

  std::vector<std::string> calls;
  std::function<void()> Mark(const char* what) {
    // Summed steps of 0.1 may end just below a whole second, and int() would cut 0.9999999 to 0;
    // the small addition makes it 1.
    return [this, what] { calls.push_back(what + std::string("@") + std::to_string(int(engine::Time::time() + 1e-6))); };
  }
  TestEngine game;
};

TEST_F(DownTimerTest, UpdatesEachSecondThenFinishesOnce) {

  auto& t = *engine::GameObject::Create("T")->AddComponent<DownTimer>();
  EXPECT_EQ(t.RestTime(), -1);
  ASSERT_TRUE(t.StartTimer(3, Mark("update"), Mark("finish")));
  EXPECT_FALSE(t.StartTimer(5, Mark("x"), Mark("y"))) << "refused while running";
  EXPECT_EQ(t.RestTime(), 3);
  // Runs 5 s for a count of 3, so a late or second call would show up in the list.
  game.StepFrames(50, 0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"update@0", "update@1", "update@2", "finish@3"}));
  EXPECT_EQ(t.RestTime(), -1);
  EXPECT_FALSE(t.Running());
}

TEST_F(DownTimerTest, StopEndsWithoutFinishAndInactiveObjectsDoNotCount) {
  auto& t = *engine::GameObject::Create("T")->AddComponent<DownTimer>();
  EXPECT_FALSE(t.StartTimer(0, Mark("u"), Mark("f")));
  ASSERT_TRUE(t.StartTimer(3, Mark("u"), Mark("f")));
  game.StepFrames(12, 0.1);
  t.StopTimer();
  game.StepFrames(40, 0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"u@0", "u@1"}));
  ASSERT_TRUE(t.StartTimer(3, Mark("u"), Mark("f")));
  t.gameObject().SetActive(false);
  t.gameObject().SetActive(true);
  EXPECT_TRUE(t.StartTimer(2, nullptr, Mark("again"))) << "a count its object ended does not block the next";
}

TEST_F(DownTimerTest, TheFinishCallMayStartTheNextCount) {
  auto& t = *engine::GameObject::Create("T")->AddComponent<DownTimer>();
  bool restarted = false;
  // Restarting succeeds only if the timer has stopped counting as running before it makes the
  // finish call.
  ASSERT_TRUE(t.StartTimer(1, nullptr, [&] { restarted = t.StartTimer(1, nullptr, nullptr); }));
  game.StepFrames(15, 0.1);
  EXPECT_TRUE(restarted);
}

TEST(ObjectTimerTest, HidesInTheFirstFrameBeyondShowTimeAndCountsAgainWhenShown) {
  TestEngine game;
  auto* panel = engine::GameObject::Create("CoolDown");
  panel->AddComponent<tess::ObjectTimer>();
  // Steps of 0.25 add up to exactly 2.0 in binary, so the limit itself is tested without rounding.
  game.StepFrames(8, 0.25);
  EXPECT_TRUE(panel->activeSelf()) << "2.0 s is not more than 2";
  game.Step(0.25);
  EXPECT_FALSE(panel->activeSelf());
  panel->SetActive(true);
  game.StepFrames(8, 0.25);
  EXPECT_TRUE(panel->activeSelf());
  game.Step(0.25);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
