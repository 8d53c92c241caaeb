/*
 * Checks a countdown that ticks once per second of stepped time and stores what remains under
 * "Time_" plus its key, with a separate "Time_t_" entry marking the end. The engine's frames are
 * stepped by hand, so ticks fall at known moments.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "support/TestEngine.h"
#include "ui/CountDownManage.h"

namespace {

using tess::CountDownManage;

class CountDownManageTest : public testing::Test {
 protected:
  CountDownManage& Make() {
    auto* c = engine::GameObject::Create("FreeCoin")->AddComponent<CountDownManage>();
    // Set before any start, since the stored names are built from it.
    c->saveKey = "coin";
    return *c;
  }
  // The -99 tells a missing entry from a stored 0.
  int Stored() const { return engine::Prefs::Instance().GetInt("Time_coin", -99); }
  TestEngine game;
};

TEST_F(CountDownManageTest, TimeTextHasNoLeadingZeros) {
  // 3725 is 3600 + 2 * 60 + 5, hence "1:2:5". Zero and below give empty text.
  const std::pair<int, const char*> cases[] = {
      {3725, "1:2:5"}, {3600, "1:0:0"}, {60, "0:1:0"}, {59, "0:0:59"}, {0, ""}, {-3, ""}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CountDownManage::TimeText(seconds), text) << seconds;
}

TEST_F(CountDownManageTest, TicksStoreEachSecondAndMarkTheEnd) {
  auto& count = Make();
  std::vector<int> seen;
  count.InitTime(3, [&] { seen.push_back(count.remainingTime); });
  EXPECT_EQ(count.timeStr(), "0:0:3");
  game.StepFrames(10, 0.1);  // 1.0 s
  EXPECT_EQ(Stored(), 2);
  game.StepFrames(20, 0.1);
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(engine::Prefs::Instance().GetString("Time_t_coin"), "yes");
  EXPECT_TRUE(count.GetOver());
  EXPECT_EQ(count.timeStr(), "");
  game.StepFrames(20, 0.1);
  EXPECT_EQ(seen.size(), 3u) << "no tick after the end";
  // Clears the end mark only; the stored time stays 0.
  count.SetOverType();
  EXPECT_FALSE(count.GetOver());
  EXPECT_EQ(Stored(), 0);
}

TEST_F(CountDownManageTest, ARestartResumesFromTheLastSavedTick) {
  Make().InitTime(100, nullptr);
  game.StepFrames(35, 0.1);  // 3.5 s: three ticks
  // Drops the settings without a save, so the 97 (100 less three ticks) proves that each tick
  // saves itself. The unfinished half second is lost.
  engine::Prefs::ResetInstance();  // the app is killed: only what was saved is left
  auto& again = Make();
  EXPECT_EQ(again.GetRemaining(), 97);
  EXPECT_FALSE(again.GetOver()) << "absent counts as not over";
}

TEST_F(CountDownManageTest, DisablingStopsTheTicksAndAFreshStartReplacesTheOld) {
  auto& count = Make();
  int calls = 0;
  count.InitTime(10, [&] { ++calls; });
  game.StepFrames(15, 0.1);
  EXPECT_EQ(calls, 1);
  count.gameObject().SetActive(false);
  game.StepFrames(30, 0.1);
  EXPECT_EQ(calls, 1) << "an inactive button does not count";
  EXPECT_FALSE(count.IsInvoking());
  count.gameObject().SetActive(true);
  count.InitTime(5, [&] { ++calls; });
  // The second start replaces the first: one second later there is one more call, and 4 remain
  // rather than 3.
  count.InitTime(5, [&] { ++calls; });
  game.StepFrames(10, 0.1);
  EXPECT_EQ(calls, 2) << "one tick per second, not one per start";
  EXPECT_EQ(count.remainingTime, 4);
}

TEST_F(CountDownManageTest, ZeroStartsNothingAndListenersCanBeRemoved) {
  auto& count = Make();
  count.InitTime(0, nullptr);
  EXPECT_FALSE(count.IsInvoking());
  EXPECT_EQ(count.timeStr(), "");
  count.InitTime(2, nullptr);
  int a = 0, b = 0;
  const int token = count.AddClickEvents([&] { ++a; });
  count.AddClickEvents([&] { ++b; });
  game.StepFrames(10, 0.1);
  // The token removes only its own listener: a saw the first tick, b saw both.
  count.RemoveClickEvents(token);
  game.StepFrames(10, 0.1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
