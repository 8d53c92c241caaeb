/*
 * Steps coroutines frame by frame and compares what they did with an exact expected order. The
 * routine bodies call Note, which stamps each entry with the current frame number and appends it
 * to one journal shared by the tests, so the fixture empties it before each test. Without earlier
 * steps, whatever a routine does inside StartCoroutine is stamped @0, and the first StepFrames
 * step is frame 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using testing::ElementsAre;

namespace {

class Host : public engine::Component {};

std::vector<std::string> journal;

void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::frameCount())); }

Routine WaitOnce(float seconds) {
  Note("begin");
  co_yield WaitForSeconds{seconds};
  Note("end");
}

// Yields n times, so it needs n more frames to finish: Frames(2) notes frame0, frame1 and done in
// three successive frames. Frames(0) reaches its end without yielding.
Routine Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Note("frame" + std::to_string(i));
    co_yield nullptr;
  }
  Note("done");
}

Routine Child() {
  Note("child-begin");
  co_yield nullptr;
  Note("child-end");
}

Routine Parent() {
  Note("parent-begin");
  // Nesting costs no extra frame: the child's first part runs in the frame of this yield, and the
  // parent goes on in the very frame the child ends.
  co_yield Child();
  Note("parent-after-child");
  co_yield nullptr;
  Note("parent-end");
}

Routine Throws() {
  Note("before");
  co_yield nullptr;
  throw std::runtime_error("routine broke");
}

class RoutineTest : public testing::Test {
 protected:
  RoutineTest() { journal.clear(); }
  Host* NewHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
  TestEngine game;
};

// The length of a frame in seconds, and the number of the first frame at which 0.1 s have passed.
// With 0.03 s frames that is frame 4, since three frames give only 0.09.
struct WaitCase {
  double frame;
  int resumeFrame;
};

class RoutineWaitTest : public RoutineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, TenthOfASecondResumesAtFirstFrameAtOrAfterIt) {
  const auto [frame, resumeFrame] = GetParam();
  NewHost()->StartCoroutine(WaitOnce(0.1f));
  game.StepFrames(resumeFrame + 3, frame);
  EXPECT_THAT(journal, ElementsAre("begin@0", "end@" + std::to_string(resumeFrame)));
}

// 0.05 s frames meet the deadline exactly at the second frame, while 0.099 falls just short after
// one and needs another. As a float, 0.1f is slightly more than the double 0.1, so the exact cases
// pass only if the comparison absorbs that rounding.
INSTANTIATE_TEST_SUITE_P(Frames, RoutineWaitTest,
                         testing::Values(WaitCase{0.03, 4}, WaitCase{0.05, 2}, WaitCase{1.0 / 60, 6},
                                         WaitCase{0.1, 1}, WaitCase{0.25, 1}, WaitCase{0.099, 2}));

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrameAfterUpdate) {
  Host* host = NewHost();
  host->StartCoroutine(Frames(2));
  game.StepFrames(4);
  EXPECT_THAT(journal, ElementsAre("frame0@0", "frame1@1", "done@2"));
}

TEST_F(RoutineTest, WaitCountsFromTheFrameItWasYieldedIn) {
  Host* host = NewHost();
  game.StepFrames(3, 0.05);  // time 0.15
  // Started at time 0.15, the wait is due at 0.25, two frames of 0.05 later. Counting from time
  // zero would end it at frame 4.
  host->StartCoroutine(WaitOnce(0.1f));
  game.StepFrames(3, 0.05);
  EXPECT_THAT(journal, ElementsAre("begin@3", "end@5"));
}

TEST_F(RoutineTest, ReusedWaitObjectWaitsEachTime) {
  Host* host = NewHost();
  std::vector<double> times;
  // The vector comes in as a parameter, not a capture. The lambda object is gone after this
  // statement while the coroutine lives on, so a captured reference would be read through a dead
  // object.
  host->StartCoroutine([](std::vector<double>& out) -> Routine {
    const WaitForSeconds wait{0.2f};
    for (int i = 0; i < 3; ++i) {
      // One wait object is yielded three times. Each wait must count from its own yield; if the
      // object kept its first deadline, the later waits would end too early.
      co_yield wait;
      out.push_back(Time::time());
    }
  }(times));
  game.StepFrames(10, 0.1);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 0.2, 1e-9);
  EXPECT_NEAR(times[1], 0.4, 1e-9);
  EXPECT_NEAR(times[2], 0.6, 1e-9);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  NewHost()->StartCoroutine(Parent());
  game.StepFrames(4);
  EXPECT_THAT(journal, ElementsAre("parent-begin@0", "child-begin@0", "child-end@1", "parent-after-child@1",
                                   "parent-end@2"));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameThePredicateHolds) {
  Host* host = NewHost();
  bool ready = false;
  host->StartCoroutine([](bool& flag) -> Routine {
    co_yield engine::WaitUntil{[&flag] { return flag; }};
    Note("ready");
  }(ready));
  game.StepFrames(3);
  // Set between frames 3 and 4, so the first check that can see it is the one in frame 4.
  ready = true;
  game.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("ready@4"));
}

struct StopCase {
  const char* name;
  std::function<void(Host&)> stop;
};

class RoutineStopTest : public RoutineTest, public testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, RoutineStopsWithItsObject) {
  // A Ref rather than a plain pointer, because one of the cases destroys the object. The Ref then
  // tests false and the IsRunning check is skipped.
  const engine::Ref<Host> host(NewHost());
  const auto id = host->StartCoroutine(Frames(10));
  game.Step();
  GetParam().stop(*host);
  game.StepFrames(3);
  EXPECT_THAT(journal, ElementsAre("frame0@0", "frame1@1"));
  if (host) {
    EXPECT_FALSE(host->IsRunning(id));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStopTest,
    testing::Values(StopCase{"Deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
                    StopCase{"ParentDeactivated",
                             [](Host& h) {
                               // Only the parent is deactivated here, so the routine has to stop
                               // through the hierarchy.
                               auto* parent = GameObject::Create("Parent");
                               h.gameObject().SetParent(parent);
                               parent->SetActive(false);
                             }},
                    StopCase{"Destroyed", [](Host& h) { GameObject::Destroy(&h.gameObject()); }},
                    StopCase{"StopAll", [](Host& h) { h.StopAllCoroutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ReactivationDoesNotResumeAStoppedRoutine) {
  Host* host = NewHost();
  host->StartCoroutine(Frames(10));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  game.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("frame0@0"));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
  Host* host = NewHost();
  const auto first = host->StartCoroutine(Frames(5));
  host->StartCoroutine(WaitOnce(0.05f));
  host->StopCoroutine(first);
  game.StepFrames(4, 0.05);
  // The second routine's wait of 0.05 s still ends at frame 1, though its neighbour on the same
  // host was stopped.
  EXPECT_THAT(journal, ElementsAre("frame0@0", "begin@0", "end@1"));
}

TEST_F(RoutineTest, RoutineThatEndsAtOnceRunsAndIsNotRunning) {
  Host* host = NewHost();
  const auto id = host->StartCoroutine(Frames(0));
  // The routine finished inside StartCoroutine, so the id it handed back is already that of an
  // ended routine.
  EXPECT_FALSE(host->IsRunning(id));
  game.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("done@0"));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  Host* host = NewHost();
  host->gameObject().SetActive(false);
  LogCapture log;
  EXPECT_FALSE(host->StartCoroutine(Frames(1)));
  // Not even the part before the first yield may run, which a started routine would have done at
  // once.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log.Count("routine not started"), 1u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  Host* host = NewHost();
  host->StartCoroutine(Throws());
  host->StartCoroutine(Frames(3));
  // Both routines have run their first parts by now; the throw comes at the next step, inside the
  // capture. The second routine must still reach its end, so one failure may not stop the others.
  LogCapture log;
  game.StepFrames(4);
  EXPECT_EQ(log.Count("routine broke"), 1u);
  EXPECT_THAT(journal, ElementsAre("before@0", "frame0@0", "frame1@1", "frame2@2", "done@3"));
}

// A task runner drives a routine by hand and forwards what it yields.
TEST_F(RoutineTest, ForwardedYieldsAreHonoured) {
  Host* host = NewHost();
  host->StartCoroutine([]() -> Routine {
    // MoveNext runs the inner routine up to its next yield, and TakeCurrent hands that wait on to
    // the host through the wrapper's own co_yield. Were the forwarded wait taken for a plain
    // one-frame yield, the end would come at frame 1 instead of 2.
    Routine inner = WaitOnce(0.1f);
    while (inner.MoveNext()) co_yield inner.TakeCurrent();
    Note("wrapper-end");
  }());
  game.StepFrames(4, 0.05);
  EXPECT_THAT(journal, ElementsAre("begin@0", "end@2", "wrapper-end@2"));
}

}  // namespace
