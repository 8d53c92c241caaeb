// The stage's event queue: the pump's timing as players see it, pooled records, events without
// a handler and handlers that fail.

#include <string>
#include <vector>

#include "flow/EventQueueFixture.h"

namespace flow_test {
namespace {

using Act = EventQueueFixture::Act;
using EventQueueTest = EventQueueFixture;

TEST_F(EventQueueTest, PumpTiming) {
  // Each case raises its events before the first frame (or at the frame given), closes the
  // signed panel at the frames given, and expects this trail. Looks fall every four frames from
  // the first dispatch (1, 5, 9, ...).
  struct Raised {
    int frame;
    // Has to be one of S1 to S3 or Q1 to Q3, the names registered below; an event with another
    // name would be dropped without a mark.
    const char* name;
  };
  struct Case {
    const char* what;
    std::vector<Raised> raised;
    // Frames in ascending order, at most one close in each. The loop compares only the next entry
    // with the current frame, so a repeated or smaller number would never match and would block
    // the entries after it.
    std::vector<int> closes;
    Trail trail;
  };
  const Case cases[] = {
      {"quiet events go out in the frame after the raise, one after another",
       {{0, "Q1"}, {0, "Q2"}, {0, "Q3"}},
       {},
       {"1 handle Q1", "1 handle Q2", "1 handle Q3", "1 end"}},
      {"a shown panel holds the rest until the first look after it closed",
       {{0, "S1"}, {0, "Q1"}},
       {3},
       {"1 handle S1", "3 finish S1", "5 handle Q1", "9 end"}},
      {"closed just after a look: the next look",
       {{0, "S1"}, {0, "Q1"}},
       {6},
       {"1 handle S1", "6 finish S1", "9 handle Q1", "13 end"}},
      {"three popups one after the other",
       {{0, "S1"}, {0, "S2"}, {0, "S3"}},
       {2, 7, 10},
       {"1 handle S1", "2 finish S1", "5 handle S2", "7 finish S2", "9 handle S3", "10 finish S3", "17 end"}},
      {"raised while the pump runs: appended, out in its turn",
       {{0, "S1"}, {2, "Q1"}},
       {3},
       {"1 handle S1", "3 finish S1", "5 handle Q1", "9 end"}},
      {"raised during the last wait: out when the wait ends, not stranded",
       {{0, "S1"}, {2, "Q1"}, {7, "Q2"}},
       {3},
       {"1 handle S1", "3 finish S1", "5 handle Q1", "9 handle Q2", "13 end"}},
      {"raised after the pump ended: starts it again",
       {{0, "Q1"}, {4, "Q2"}},
       {},
       {"1 handle Q1", "1 end", "5 handle Q2", "5 end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Panels are closed in the order S1, S2, S3, whatever was raised, so a case has to raise its
    // shown events in that order and list no more than three closes.
    std::vector<std::shared_ptr<NoteHandler>> shown;
    for (const auto* name : {"S1", "S2", "S3"}) shown.push_back(Handle(name, Act::Show));
    for (const auto* name : {"Q1", "Q2", "Q3"}) Handle(name, Act::Quiet);
    std::size_t next_close = 0;
    std::size_t open = 0;  // the shown handler whose panel closes next
    // Raises and closes of frame n run before step n+1, while the counter still reads n. In the
    // second case the close at 3 is marked "3 finish S1" and the look in frame 5 sends Q1. With
    // three popups S3 closes at 10, the look at 13 sends nothing and the end falls at 17. That is
    // the latest expected end, so 24 frames also catch a stray mark after it.
    for (int frame = 0; frame < 24; ++frame) {
      for (const auto& r : c.raised)
        if (r.frame == frame) Raise(r.name);
      if (next_close < c.closes.size() && c.closes[next_close] == frame) {
        ClosePanel(shown[open++]);
        ++next_close;
      }
      Frames(1);
    }
    EXPECT_EQ(trail, c.trail);
  }
}

TEST_F(EventQueueTest, EventWithoutHandlerIsLoggedAndDroppedAndTheQueueGoesOn) {
  Handle("Q1", Act::Quiet);
  Raise("Nobody");
  Raise("Q1");
  Frames(2);
  // Both events are taken in frame 1: dropping the one without a handler costs no frame and does
  // not hold back Q1.
  EXPECT_EQ(trail, (Trail{"1 handle Q1", "1 end"}));
  EXPECT_EQ(_log->Count("EventManager:没有找到事件Nobody对应处理函数"), 1u);
  EXPECT_EQ(_manager->FreeCount(), 1u) << "only the handled record returns to the pool";
}

TEST_F(EventQueueTest, RecordsArePooledAndReusedWithEmptyArguments) {
  Handle("Q1", Act::Quiet);
  // The test keeps its own pointer because the later checks compare identity. While this record
  // lives, a new one cannot be placed at the same address and be mistaken for it.
  auto first = _manager->AllocEvent();
  first->name = "Q1";
  // Gives the record something to lose, so that the check for empty arguments after reuse means
  // something.
  first->args["id"] = 3;
  _manager->AppendEvent(first);
  _manager->Start();
  Frames(1);
  ASSERT_EQ(_manager->FreeCount(), 1u);
  const auto again = _manager->AllocEvent();
  EXPECT_EQ(again, first) << "the pooled record is handed out again";
  EXPECT_TRUE(again->args.empty());
  // The pool held one record and the call above took it, so this call finds the pool empty.
  EXPECT_EQ(_manager->AllocEvent() == first, false) << "an empty pool makes a new record";
}

TEST_F(EventQueueTest, ShownEventIsHeldByItsHandlerUntilFinish) {
  auto handler = Handle("S1", Act::Show);
  Raise("S1");
  Frames(1);
  ASSERT_NE(handler->EventInProgress(), nullptr);
  EXPECT_EQ(handler->EventInProgress()->name, "S1");
  // While its panel is shown the record belongs to the handler: it is not in the pool, and so
  // cannot be handed out for another event.
  EXPECT_EQ(_manager->FreeCount(), 0u);
  ClosePanel(handler);
  EXPECT_EQ(handler->EventInProgress(), nullptr);
  EXPECT_EQ(_manager->FreeCount(), 1u);
  handler->Finish();  // nothing in progress: nothing happens
  EXPECT_EQ(_manager->FreeCount(), 1u);
  // The finish carries frame 1 because no frame was stepped after the dispatch. There is a single
  // finish mark, so the second Finish did not reach OnFinish.
  EXPECT_EQ(trail, (Trail{"1 handle S1", "1 finish S1"}));
}

TEST_F(EventQueueTest, FailingHandlerIsLoggedAndTheQueueGoesOn) {
  // A std::exception is caught by the handler; anything else ends the pump's run, which starts
  // again at once for the events left.
  struct Case {
    Act act;
    Trail trail;
    const char* logged;
  };
  // In the first case Q1 still goes out in frame 1. In the second it waits for frame 2, and no "1
  // end" appears because the pump is running again by the time Frames looks after the step.
  const Case cases[] = {
      {Act::Throw, {"1 handle F", "1 handle Q1", "1 end"}, "no row 7 in EventItems"},
      {Act::ThrowOther, {"1 handle F", "2 handle Q1", "2 end"}, "routine failed"},
  };
  for (const auto& c : cases) {
    Fresh();
    Handle("F", c.act);
    Handle("Q1", Act::Quiet);
    Raise("F");
    Raise("Q1");
    Frames(4);
    EXPECT_EQ(trail, c.trail);
    // The one pooled record is Q1's. With nothing pending either, the record of F was neither
    // pooled nor queued again.
    EXPECT_EQ(_manager->FreeCount(), 1u) << "the failed record is dropped";
    EXPECT_EQ(_manager->PendingCount(), 0u);
    EXPECT_EQ(_log->Count(c.logged), 1u);
  }
}

// Notes its reset and init, with the number of records still pending at that moment.
class OrderHandler : public EventQueueFixture::NoteHandler {
 public:
  // Borrows the test's Trail and the current manager, so a handler must not be used once the Trail
  // is gone or Fresh has replaced the manager.
  OrderHandler(EventQueueFixture& test, std::string name, Trail& order)
      : NoteHandler(test, Act::Quiet),
        _name(std::move(name)),
        _order(order),
        _manager(*test._manager) {}

 protected:
  void OnReset() override { Note("reset"); }
  void OnInit() override { Note("init"); }

 private:
  // The pending count is read inside the callback, which shows whether the queue was emptied
  // before the handlers were called; a check after Init could not tell.
  void Note(const std::string& what) {
    _order.push_back(what + " " + _name + " pending " + std::to_string(_manager.PendingCount()));
  }
  std::string _name;
  Trail& _order;
  tess::EventManager& _manager;
};

TEST_F(EventQueueTest, ResetPoolsPendingEventsAndInitResetsThenInitsHandlers) {
  Trail order;
  for (const char* name : {"A", "B"}) {
    _manager->RegisterHandler(name, std::make_shared<OrderHandler>(*this, name, order));
  }
  Raise("A");
  Raise("B");
  // Q1 has no handler in this test. Its record is pooled all the same, which makes three free
  // records with those of A and B.
  Raise("Q1");
  // The raises have started the pump, but no frame has been stepped, so all three records are
  // still pending here.
  _manager->Init();
  // All resets come before the first init, so no handler is initialised while another still holds
  // its old state.
  EXPECT_EQ(order, (Trail{"reset A pending 0", "reset B pending 0", "init A pending 0",
                          "init B pending 0"}));
  EXPECT_EQ(_manager->PendingCount(), 0u);
  EXPECT_EQ(_manager->FreeCount(), 3u);
  Frames(2);
  EXPECT_EQ(trail, (Trail{"1 end"})) << "the started pump finds nothing";
}

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

TEST(EventInfoTest, InitTakesNameAndArgumentTableAndPackGivesThemBack) {
  tess::EventInfo info;
  info.name = "kept";
  info.args["id"] = 1;
  // The value is an int and not an EventArgs table. The old arguments are cleared, not kept,
  // unlike the name, which survives when it is missing.
  info.Init({{"args", 5}});
  EXPECT_EQ(info.name, "kept") << "no name: the name stays";
  EXPECT_TRUE(info.args.empty()) << "arguments of another kind are none";
  tess::data::EventArgs args;
  args["id"] = 4;
  // The explicit std::string matters: a bare literal would be stored in the std::any as const
  // char*, and the any_cast to std::string below would throw.
  info.Init({{"name", std::string("LowerDeath")}, {"args", args}});
  const auto packed = info.Pack();
  EXPECT_EQ(std::any_cast<std::string>(packed.at("name")), "LowerDeath");
  // Two casts are needed, since the table is held in one std::any and each of its values in
  // another.
  EXPECT_EQ(std::any_cast<int>(std::any_cast<tess::data::EventArgs>(packed.at("args")).at("id")), 4);
  info.Reset();
  // Reset leaves the name alone, so code that reuses a record after it has to set the name itself.
  EXPECT_EQ(info.name, "LowerDeath");
  EXPECT_TRUE(info.args.empty());
}

}  // namespace
}  // namespace flow_test
