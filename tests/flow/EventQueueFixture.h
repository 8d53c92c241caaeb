#pragma once
// The event queue alone, headless: a TaskService on one object, frames of 25 ms (a 0.1 s look
// spans four frames), handlers that note what they were given, by frame, and a signed panel the
// test opens and closes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "flow/EventManager.h"
#include "foundation/TaskService.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace flow_test {

using Trail = std::vector<std::string>;

class EventQueueFixture : public ::testing::Test {
 public:
  static constexpr double kFrame = 0.025;

  // What a handler does with its event.
  enum class Act { Quiet, Show, Throw, ThrowOther };

  class NoteHandler : public tess::EventHandler<tess::data::VeskData> {
   public:
    NoteHandler(EventQueueFixture& test, Act act)
        : EventHandler(*test._manager, tess::data::DataManager::Instance().VeskData()), _test(test), _act(act) {}

   protected:
    bool OnHandle() override;
    void OnFinish() override { _test.Mark("finish " + _event_info->name); }

   private:
    EventQueueFixture& _test;
    Act _act;
  };

  void SetUp() override { Fresh(); }
  void TearDown() override {
    _manager.reset();
    _game.reset();
    tess::data::DataManager::ResetInstance();
  }

  // A new engine, manager and trail (for tables of cases in one test).
  void Fresh();
  // Steps n frames, noting "end" in the frame in which the pump stops running.
  void Frames(int n);
  static std::int64_t Frame() { return engine::Time::frameCount(); }
  void Mark(const std::string& what) { trail.push_back(std::to_string(Frame()) + " " + what); }

  // Registers a handler for name that acts so.
  std::shared_ptr<NoteHandler> Handle(const std::string& name, Act act);
  // What the stage does with a raised event.
  void Raise(const std::string& name);
  // The player closes the signed panel: it leaves the shown set and its event is finished.
  void ClosePanel(const std::shared_ptr<NoteHandler>& handler);

  Trail trail;
  bool panel_open = false;
  std::unique_ptr<TestEngine> _game;
  std::unique_ptr<LogCapture> _log;
  std::unique_ptr<tess::EventManager> _manager;
};

}  // namespace flow_test
