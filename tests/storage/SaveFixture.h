#pragma once
// Test fixture of the save store: a fresh engine with its own temporary settings store per test,
// an empty configuration store, and Restart(), which drops the settings store unsaved and opens
// the database again as a new process would.

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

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
  const std::filesystem::path& Folder() const { return engine_->dataDir(); }

 private:
  std::optional<TestEngine> engine_;
};

// Whether a warning or error line holding `part` was logged.
inline bool Logged(const LogCapture& log, std::string_view part) { return log.Count(part) > 0; }

}  // namespace tess::data
