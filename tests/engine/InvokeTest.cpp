/*
 * Checks delayed and repeating calls on components. The engine is stepped with chosen frame times,
 * and each call records its label with the frame it ran in, so the expected lists pin both order
 * and timing. Calls belong to the component that scheduled them and are cancelled by name or
 * together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::GameObject;
using engine::Time;
using testing::ElementsAre;

namespace {

class Host : public engine::Component {};

class InvokeTest : public testing::Test {
 protected:
  Host* NewHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
  // The frame number is read when the call runs, not when it is made, so "show@4" means the fourth
  // frame. The callback keeps a pointer to the fixture.
  std::function<void()> Mark(const std::string& what) {
    return [this, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
  TestEngine game;
  std::vector<std::string> calls;
};

TEST_F(InvokeTest, RunsAtTheFirstFrameThatReachesItsTime) {
  Host* host = NewHost();
  host->Invoke("ShowLoading", 0.4f, Mark("show"));
  EXPECT_TRUE(host->IsInvoking("ShowLoading"));
  EXPECT_FALSE(host->IsInvoking("Other"));
  game.StepFrames(10, 0.1);
  EXPECT_THAT(calls, ElementsAre("show@4"));
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(InvokeTest, DueCallsRunInOrderOfTime) {
  Host* a = NewHost("A");
  Host* b = NewHost("B");
  a->Invoke("late", 0.3f, Mark("a-late"));
  b->Invoke("early", 0.1f, Mark("b-early"));
  a->Invoke("early", 0.1f, Mark("a-early"));
  // One long frame makes the three calls due together. They run by due time, and equal times keep
  // the order of scheduling, so b-early precedes a-early.
  game.Step(0.5);
  EXPECT_THAT(calls, ElementsAre("b-early@1", "a-early@1", "a-late@1"));
}

TEST_F(InvokeTest, SurvivesDeactivationButNotDestruction) {
  Host* kept = NewHost("Kept");
  Host* gone = NewHost("Gone");
  kept->Invoke("tick", 0.2f, Mark("kept"));
  gone->Invoke("tick", 0.2f, Mark("gone"));
  // Deactivating the object leaves its pending call in place, while destroying the other one drops
  // its call.
  kept->gameObject().SetActive(false);
  GameObject::Destroy(&gone->gameObject());
  game.StepFrames(3, 0.1);
  EXPECT_THAT(calls, ElementsAre("kept@2"));
}

TEST_F(InvokeTest, CancelByNameOrAll) {
  Host* host = NewHost();
  host->Invoke("a", 0.1f, Mark("a"));
  host->Invoke("b", 0.1f, Mark("b"));
  host->Invoke("c", 0.1f, Mark("c"));
  host->CancelInvoke("b");
  EXPECT_FALSE(host->IsInvoking("b"));
  // Lets a and c run first, so the cancel without a name below has just d left to remove.
  game.Step(0.2);
  host->Invoke("d", 0.1f, Mark("d"));
  host->CancelInvoke();
  EXPECT_FALSE(host->IsInvoking());
  game.Step(0.2);
  EXPECT_THAT(calls, ElementsAre("a@1", "c@1"));
}

TEST_F(InvokeTest, RescheduleFromInsideRunsNextTime) {
  Host* host = NewHost();
  int shown = 0;
  // Captures itself by reference so that it can schedule itself again; it has to outlive the
  // frames stepped below.
  std::function<void()> show = [&] {
    ++shown;
    host->Invoke("show", 0.4f, show);
  };
  host->Invoke("show", 0.0f, show);
  game.StepFrames(12, 0.1);  // 0.1 .. 1.2: at 0.1, 0.5, 0.9
  // A fourth run would be due at about 1.3, after the last frame.
  EXPECT_EQ(shown, 3);
}

TEST_F(InvokeTest, RepeatingUntilCancelled) {
  Host* host = NewHost();
  int ticks = 0;
  host->InvokeRepeating("tick", 0.1f, 0.2f, [&] {
    // Cancels from inside its own call. Without that, twenty frames of 0.1 would leave time for
    // several more ticks.
    if (++ticks == 3) host->CancelInvoke("tick");
  });
  game.StepFrames(20, 0.1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(InvokeTest, ExceptionIsLoggedAndOtherCallsStillRun) {
  Host* host = NewHost();
  host->Invoke("bad", 0.1f, [] { throw std::runtime_error("delayed call broke"); });
  host->Invoke("good", 0.1f, Mark("good"));
  LogCapture log;
  // Both calls are due in this frame, and the one that throws was scheduled first, so the other
  // runs after the failure.
  game.Step(0.1);
  EXPECT_EQ(log.Count("delayed call \"bad\""), 1u);
  EXPECT_THAT(calls, ElementsAre("good@1"));
}

}  // namespace
