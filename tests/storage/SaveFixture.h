#pragma once
// Test fixture of the save store: a fresh engine with its own temporary settings store per test,
// an empty configuration store, and Restart(), which drops the settings store unsaved and opens
// the database again as a new process would.

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

namespace tess::data {

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.emplace();
    ConfManager::ResetInstance();
    LanguageTool::Reset();
  }

  void TearDown() override {
    ConfManager::ResetInstance();
    engine_.reset();
  }

  engine::Prefs& Settings() { return engine::Prefs::Instance(); }
  void Restart() { engine::Prefs::ResetInstance(); }

  // Kills a process that runs `save_forever` after a random wait of 0.5 to `max_wait_us` µs,
  // restarts and hands the round to `check`; `rounds` times.
  template <class SaveForever, class Check>
  void KillWhileSaving(int rounds, int max_wait_us, SaveForever save_forever, Check check) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> wait_us(500, max_wait_us);
    for (int round = 0; round < rounds; ++round) {
      engine::Prefs::ResetInstance();  // no open database across the fork
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        engine::Log::SetQuiet(true);
        save_forever();
        std::_Exit(0);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";
      Restart();
      ASSERT_TRUE(Settings().IntegrityOk());
      check(round);
    }
  }
  const std::filesystem::path& Folder() const { return engine_->dataDir(); }

 private:
  std::optional<TestEngine> engine_;
};

// Whether a warning or error line holding `part` was logged.
inline bool Logged(const LogCapture& log, std::string_view part) { return log.Count(part) > 0; }

}  // namespace tess::data
