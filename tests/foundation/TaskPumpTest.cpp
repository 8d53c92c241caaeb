// The event queue's pump is one task: started when an event is queued, dispatching events until
// the queue is empty. These tests run a pump shaped like the game's against the task runner and
// pin down the timing players see.
#include "foundation/TaskFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tess::testing {
namespace {

using Trail = std::vector<std::string>;

class TaskPumpTest : public TaskFixture {
 protected:
  struct Event {
    std::string name;
    bool shows;  // its handler opens a panel that holds the queue
  };

  void Fresh() override {
    TaskFixture::Fresh();
    _queue.clear();
    _panel_open = false;
    _pump = _service->CreateTask([this] { return Work(); }, MarkFinished(), false);
  }

  // What the stage does when the model raises an event.
  void Raise(std::string name, bool shows) {
    _queue.push_back({std::move(name), shows});
    _pump->Start();
  }
  void ClosePanel() { _panel_open = false; }

  engine::Routine Work() {
    const engine::WaitForSeconds wait{0.1f};
    for (;;) {
      if (_queue.empty()) {
        co_yield wait;
        co_return;
      }
      if (_panel_open) {
        co_yield wait;
        continue;
      }
      const Event event = _queue.front();
      _queue.pop_front();
      Mark("dispatch " + event.name);
      if (event.shows) {
        _panel_open = true;
        co_yield wait;
      }
    }
  }

  std::shared_ptr<Task> _pump;
  std::deque<Event> _queue;
  bool _panel_open = false;
};

TEST_F(TaskPumpTest, FirstDispatchOneFrameAfterStartAndQuietEventsInOneStep) {
  Raise("A", false);
  Raise("B", false);
  EXPECT_TRUE(trail.empty());
  Frames(1);
  // the queue is found empty during the first advance, so the pump ends in that frame
  EXPECT_EQ(trail, (Trail{"1 dispatch A", "1 dispatch B", "1 finished ended"}));
}

TEST_F(TaskPumpTest, EmptyQueueAtTheFirstAdvanceEndsInThatFrame) {
  _pump->Start();
  Frames(1);
  EXPECT_EQ(trail, (Trail{"1 finished ended"}));
}

TEST_F(TaskPumpTest, OpenPanelIsLookedAtEveryTenthOfASecond) {
  // The panel of A closes at the given frame; B goes out at the next look (frames 5, 9, 13, ...),
  // and the pump ends one wait after it finds the queue empty.
  struct Case {
    int close_at;
    Trail trail;
  };
  const Case cases[] = {
      {3, {"1 dispatch A", "5 dispatch B", "9 finished ended"}},
      {5, {"1 dispatch A", "9 dispatch B", "13 finished ended"}},  // closed after the look
      {6, {"1 dispatch A", "9 dispatch B", "13 finished ended"}},
      {10, {"1 dispatch A", "13 dispatch B", "17 finished ended"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.close_at);
    Fresh();
    Raise("A", true);
    Raise("B", false);
    while (Frame() < c.close_at) Frames(1);
    ClosePanel();
    Frames(20);
    EXPECT_EQ(trail, c.trail);
  }
}

TEST_F(TaskPumpTest, EventRaisedWhileRunningGoesOutInItsTurn) {
  Raise("A", true);
  Raise("B", false);
  Frames(2);
  Raise("C", true);  // the start is ignored: the pump is looking at A's panel
  ClosePanel();
  Frames(4);  // the look at frame 5 sends B and C; C holds the queue again
  EXPECT_EQ(trail, (Trail{"1 dispatch A", "5 dispatch B", "5 dispatch C"}));
  ClosePanel();
  Frames(8);
  // C's wait ends at 9, the queue is found empty there, and one more wait ends the pump
  EXPECT_EQ(trail, (Trail{"1 dispatch A", "5 dispatch B", "5 dispatch C", "13 finished ended"}));
}

TEST_F(TaskPumpTest, StopIsNoticedAfterTheWaitAndAStartResumesTheQueue) {
  Raise("A", true);
  Raise("B", false);
  Frames(2);
  _pump->Stop();
  ClosePanel();
  Frames(2);  // the wait runs until frame 5: nothing yet
  EXPECT_EQ(trail, (Trail{"1 dispatch A"}));
  Frames(1);
  EXPECT_EQ(trail, (Trail{"1 dispatch A", "5 finished manual"}));
  _pump->Start();
  Frames(1);
  EXPECT_EQ(trail, (Trail{"1 dispatch A", "5 finished manual", "6 dispatch B", "6 finished ended"}));
}

}  // namespace
}  // namespace tess::testing
