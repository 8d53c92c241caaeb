#pragma once
// A fresh engine with a TaskService on one object, frames of 25 ms (so a 0.1 s wait spans four
// frames) and a trail of what the routines under test did, by frame.

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/TaskService.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tess::testing {

class TaskFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.025;

  void SetUp() override { Fresh(); }

  // A new engine and service and an empty trail (for tables of cases in one test).
  virtual void Fresh() {
    _log.reset();
    _game.reset();
    _game = std::make_unique<TestEngine>();
    _log = std::make_unique<LogCapture>();
    _object = engine::GameObject::Create("Tasks");
    _service = _object->AddComponent<TaskService>();
    trail.clear();
  }

  void Frames(int n) { _game->StepFrames(n, kFrame); }
  static std::int64_t Frame() { return engine::Time::frameCount(); }
  std::size_t Logged(std::string_view part) const { return _log->Count(part); }

 public:
  // Notes what happened, with the frame it happened in: "3 step2".
  void Mark(const std::string& what) { trail.push_back(std::to_string(Frame()) + " " + what); }
  // A Finished subscriber that marks "finished manual" / "finished ended".
  Task::TaskFinished MarkFinished() {
    return [this](bool manual) { Mark(manual ? "finished manual" : "finished ended"); };
  }

  std::vector<std::string> trail;

 protected:
  std::unique_ptr<TestEngine> _game;
  std::unique_ptr<LogCapture> _log;
  engine::GameObject* _object = nullptr;
  TaskService* _service = nullptr;
};

}  // namespace tess::testing
