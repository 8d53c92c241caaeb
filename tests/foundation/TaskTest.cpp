/*
 * Pins down, frame by frame, how a Task runs its routine, stops, pauses, restarts and reports its
 * end. Plan turns a string of letters into a routine that marks its steps, MakeTask wraps it in a
 * task, and the fixture's trail records each mark with its frame number. Frames last 25 ms, so a
 * 0.1 s wait spans four. Start only schedules a run: the body is made in the next frame.
 */
#include "foundation/Task.h"
#include "foundation/TaskService.h"
#include "foundation/TaskFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tess::testing {
namespace {

using Trail = std::vector<std::string>;

// A body that marks each step ("step1", "step2", ...) and then does what the plan's letter at
// that step says: 'n' waits a frame, 'w' waits 0.1 s, 'x' throws; past the plan it ends.
engine::Routine Plan(TaskFixture* f, std::string plan) {
  // There is one more step than the plan has letters: "nn" marks step1 and step2, then step3,
  // where it ends. The plan is taken by value so that the suspended routine owns its copy.
  for (std::size_t i = 0;; ++i) {
    f->Mark("step" + std::to_string(i + 1));
    if (i == plan.size()) co_return;
    if (plan[i] == 'x') throw std::runtime_error("broken step");
    if (plan[i] == 'w')
      co_yield engine::WaitForSeconds{0.1f};
    else
      co_yield nullptr;
  }
}

class TaskTest : public TaskFixture {
 protected:
  std::shared_ptr<Task> MakeTask(std::string plan) {
    // The lambda keeps its own copy of the plan, because it is called again for each run, long
    // after MakeTask has returned.
    auto task = _service->CreateTask(
        [this, plan] {
          Mark("body");
          return Plan(this, plan);
        },
        MarkFinished(), false);
    return task;
  }
};

TEST_F(TaskTest, OneRunFromStartToFinished) {
  struct Case {
    std::string plan;
    Trail trail;
    std::size_t errors;
  };
  // In "nnw" the first yield is skipped, so step1 and step2 share frame 1; the second costs one
  // frame, giving step3 in frame 2; the timed wait then puts step4 in frame 6. A routine that
  // throws finishes as "ended", not "manual", and logs one error.
  const Case cases[] = {
      // the first yield is skipped even when it is a timed wait
      {"w", {"1 body", "1 step1", "1 step2", "1 finished ended"}, 0},
      {"nnw", {"1 body", "1 step1", "1 step2", "2 step3", "6 step4", "6 finished ended"}, 0},
      {"", {"1 body", "1 step1", "1 finished ended"}, 0},  // ends at once: not stepped again
      {"x", {"1 body", "1 step1", "1 finished ended"}, 1},
      {"nwx", {"1 body", "1 step1", "1 step2", "5 step3", "5 finished ended"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    // A new engine restarts the frame count, so each expected trail can begin at frame 1.
    Fresh();
    auto task = MakeTask(c.plan);
    task->Start();
    EXPECT_TRUE(task->Running());
    Frames(12);
    EXPECT_EQ(trail, c.trail);
    EXPECT_EQ(Logged("Task: routine failed"), c.errors);
    EXPECT_FALSE(task->Running());
  }
}

TEST_F(TaskTest, StartWhileRunningChangesNothing) {
  auto task = MakeTask("nnnn");
  task->Start();
  Frames(1);
  task->Start();
  Frames(1);
  task->Start();
  Frames(3);
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 step2", "2 step3", "3 step4", "4 step5",
                          "4 finished ended"}));
}

TEST_F(TaskTest, StopDuringTimedWaitIsNoticedWhenTheWaitEnds) {
  auto task = MakeTask("nwn");
  task->Start();
  Frames(2);  // step2 waits from frame 1 to frame 5
  // Running turns false at once, but the finished mark comes only when the wait ends in frame 5,
  // and step3 is never reached.
  task->Stop();
  EXPECT_FALSE(task->Running());
  Frames(2);
  EXPECT_EQ(trail.back(), "1 step2");
  Frames(8);
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 step2", "5 finished manual"}));
}

TEST_F(TaskTest, StopBeforeTheFirstFrameStillMakesTheBodyOnce) {
  auto task = MakeTask("nn");
  task->Start();
  task->Stop();
  Frames(3);
  // The stop is noticed after the first step; without it, step2 would have followed in the same
  // frame.
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 finished manual"}));
}

TEST_F(TaskTest, PauseHoldsTheRoutineFrameByFrame) {
  auto task = MakeTask("nnn");
  task->Start();
  Frames(1);
  task->Pause();
  Frames(3);
  EXPECT_TRUE(task->Paused());
  EXPECT_TRUE(task->Running());
  EXPECT_EQ(trail.back(), "1 step2");
  // Frames 2 to 4 pass without a step while paused, so step3 comes in frame 5 instead of frame 2.
  task->Conti();
  Frames(3);
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 step2", "5 step3", "6 step4", "6 finished ended"}));
}

TEST_F(TaskTest, StartAfterStopBeforeItIsNoticedRunsOnlyTheNewRun) {
  auto task = MakeTask("nwn");
  task->Start();
  Frames(2);  // the first run waits until frame 5
  task->Stop();
  // Starting again reports the stopped run as finished right away, in frame 2, instead of waiting
  // for frame 5. The new run makes its body in frame 3, and its own timed wait lasts until frame
  // 7.
  task->Start();
  EXPECT_TRUE(task->Running());
  Frames(12);  // the old wrapper wakes at frame 5 and must do nothing
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 step2", "2 finished manual", "3 body", "3 step1",
                          "3 step2", "7 step3", "8 step4", "8 finished ended"}));
}

TEST_F(TaskTest, FailedRunsCanStartAgain) {
  int made = 0;
  auto task = _service->CreateTask(
      [&]() -> engine::Routine {
        // The first run fails while its body is being made, the second inside the routine, and the
        // third succeeds. Both failures must leave the task idle, or the next Start would be
        // ignored.
        if (++made == 1) throw std::runtime_error("no body");
        return Plan(this, made == 2 ? "x" : "");
      },
      MarkFinished(), true);
  Frames(1);
  EXPECT_FALSE(task->Running());
  task->Start();
  Frames(1);
  task->Start();
  Frames(1);
  EXPECT_EQ(trail, (Trail{"1 finished ended", "2 step1", "2 finished ended", "3 step1", "3 finished ended"}));
  EXPECT_EQ(Logged("Task: creating the routine failed"), 1u);
  EXPECT_EQ(Logged("Task: routine failed"), 1u);
}

TEST_F(TaskTest, FinishedHandlersRunInOrderAndMayRestartTheTask) {
  std::shared_ptr<Task> task = MakeTask("");
  int restarts = 0;
  // The task is captured by reference: a shared_ptr copy kept in its own handler list would keep
  // it alive for good. Start works from inside a handler because the task already counts as idle
  // there, and the new run begins in the next frame, which gives three runs in all.
  task->Finished.Add([&](bool) {
    Mark("second");
    if (++restarts < 3) task->Start();
  });
  const auto removed = task->Finished.Add([&](bool) { Mark("removed"); });
  task->Finished.Remove(removed);
  task->Start();
  Frames(5);
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 finished ended", "1 second", "2 body", "2 step1",
                          "2 finished ended", "2 second", "3 body", "3 step1", "3 finished ended",
                          "3 second"}));
  task->Finished.Add(nullptr);  // an empty handler is skipped
}

TEST_F(TaskTest, AutoStartRunsAtCreation) {
  // This form takes no finished handler, so the trail holds no finished mark.
  auto task = _service->CreateTask([this] { return Plan(this, ""); }, true);
  EXPECT_TRUE(task->Running());
  Frames(1);
  EXPECT_EQ(trail, (Trail{"1 step1"}));
  EXPECT_FALSE(task->Running());
}

TEST_F(TaskTest, ServiceInstanceFollowsItsObject) {
  EXPECT_EQ(TaskService::Instance(), _service);
  auto task = MakeTask("w");
  engine::GameObject::Destroy(_object);
  // The instance is cleared by Destroy itself, before another frame runs.
  EXPECT_EQ(TaskService::Instance(), nullptr);
  task->Start();  // nothing to run on: logged, and the task stays idle
  EXPECT_FALSE(task->Running());
  EXPECT_EQ(Logged("no TaskService"), 1u);
}

TEST_F(TaskTest, RunDroppedWithItsServiceLeavesTheTaskIdle) {
  auto task = MakeTask("nwn");
  task->Start();
  Frames(2);
  engine::GameObject::Destroy(_object);
  Frames(1);
  EXPECT_FALSE(task->Running());
  // The task outlives the service that made it and runs on the new one. The dropped run left no
  // finished mark, and the new run starts from step1 in frame 4.
  _service = engine::GameObject::Create("Tasks2")->AddComponent<TaskService>();
  task->Start();
  Frames(1);
  EXPECT_EQ(trail, (Trail{"1 body", "1 step1", "1 step2", "4 body", "4 step1", "4 step2"}));
}

}  // namespace
}  // namespace tess::testing
