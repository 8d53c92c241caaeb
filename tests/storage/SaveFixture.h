#pragma once
// Test fixture of the save store: a settings store of its own in a fresh temporary folder per
// test, a Restart() that drops it unsaved and reopens the database as a new process would, and a
// capture of log lines. The configuration store starts empty.

#include "config/ConfManager.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace tess::data {

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("tess-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::DataFolder::Override(folder_);
    engine::Log::ResetForTests();
    engine::Prefs::ResetInstance();
    ConfManager::ResetInstance();
  }

  void TearDown() override {
    ConfManager::ResetInstance();
    engine::Prefs::ResetInstance();
    engine::Log::ResetForTests();
    engine::DataFolder::Override({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  engine::Prefs& Settings() { return engine::Prefs::Instance(); }
  // Forgets everything not saved and opens the database again.
  void Restart() { engine::Prefs::ResetInstance(); }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetHook([this](engine::Log::Level, std::string_view text) {
      lines_.emplace_back(text);
    });
    engine::Log::SetQuiet(true);
  }
  ~LogCapture() {
    engine::Log::SetHook(previous_);
    engine::Log::SetQuiet(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Saw(std::string_view part) const {
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  engine::Log::Hook previous_;
  std::vector<std::string> lines_;
};

}  // namespace tess::data
