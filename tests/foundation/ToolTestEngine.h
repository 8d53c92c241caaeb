#pragma once
// A fresh engine in its own writable folder for the tool tests: settings store, log file and
// images all land in a temporary folder of this process; log lines are collected.

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testing_support {

class ToolTestEngine {
 public:
  ToolTestEngine() {
    static int serial = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("tess-tools-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(folder_);
    engine::DataFolder::Override(folder_);
    engine::Log::ResetForTests();
    engine::Log::SetQuiet(true);
    engine::Prefs::ResetInstance();
    engine::Engine::ResetInstance();
    platform::HttpClient::ResetInstance();
    previous_ = engine::Log::SetHook([this](engine::Log::Level level, std::string_view text) {
      lines_.emplace_back(level, std::string(text));
    });
  }
  ~ToolTestEngine() {
    engine::Engine::ResetInstance();
    platform::HttpClient::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::Log::SetHook(std::move(previous_));
    engine::Log::SetQuiet(false);
    engine::Log::ResetForTests();
    engine::DataFolder::Override({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ToolTestEngine(const ToolTestEngine&) = delete;
  ToolTestEngine& operator=(const ToolTestEngine&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0 / 60);
  }
  // Steps frames (with a short real pause, for replies from a real socket) until done holds.
  bool StepUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  int Count(engine::Log::Level level) const {
    int n = 0;
    for (const auto& [l, text] : lines_) n += l == level ? 1 : 0;
    return n;
  }
  const std::vector<std::pair<engine::Log::Level, std::string>>& Lines() const { return lines_; }
  void ClearLines() { lines_.clear(); }

 private:
  std::filesystem::path folder_;
  engine::Log::Hook previous_;
  std::vector<std::pair<engine::Log::Level, std::string>> lines_;
};

}  // namespace testing_support
