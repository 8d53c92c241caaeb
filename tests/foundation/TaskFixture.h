#pragma once
// A fresh engine with a TaskService on one object, a private writable folder, frames of 25 ms
// (so a 0.1 s wait spans four frames) and a trail of what the routines under test did, by frame.

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/TaskService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tess::testing {

class TaskFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.025;

  void SetUp() override {
    _folder = std::filesystem::temp_directory_path() /
              ("tess-task-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(_folder);
    engine::DataFolder::Override(_folder);
    engine::Log::ResetForTests();
    engine::Engine::ResetInstance();
    _errors = 0;
    _previous_hook = engine::Log::SetHook([this](engine::Log::Level level, std::string_view) {
      if (level == engine::Log::Level::Error) ++_errors;
    });
    _object = engine::GameObject::Create("Tasks");
    _service = _object->AddComponent<TaskService>();
  }

  void TearDown() override {
    engine::Engine::ResetInstance();
    engine::Log::SetHook(std::move(_previous_hook));
    engine::Log::ResetForTests();
    engine::DataFolder::Override({});
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(kFrame);
  }
  static std::int64_t Frame() { return engine::Time::frameCount(); }

 public:
  // Notes what happened, with the frame it happened in: "3 step2".
  void Mark(const std::string& what) { trail.push_back(std::to_string(Frame()) + " " + what); }
  // A Finished subscriber that marks "finished manual" / "finished ended".
  Task::TaskFinished MarkFinished() {
    return [this](bool manual) { Mark(manual ? "finished manual" : "finished ended"); };
  }

  std::vector<std::string> trail;
  int _errors = 0;
  engine::GameObject* _object = nullptr;
  TaskService* _service = nullptr;

 private:
  std::filesystem::path _folder;
  engine::Log::Hook _previous_hook;
};

}  // namespace tess::testing
