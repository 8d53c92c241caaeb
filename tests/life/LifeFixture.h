#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ScopedRandom.h"
#include "life/EventArgs.h"

namespace tess::data {
class VeskData;
}

namespace tess::data::testing {

// A fresh life model over the small fixture story: its own settings database, the fixture
// tables loaded, a new data root, seeded rolls, and the notifications recorded.
class LifeTest : public ::testing::Test {
 protected:
  explicit LifeTest(std::string asset_dir = TESS_TEST_DIR "/fixtures/life", int story = 1);
  ~LifeTest() override;

  void SetUp() override;
  void TearDown() override;

  VeskData& Vesk() const;
  // Starts a new data root on the same settings database, as after a restart.
  void Restart();
  // The names of the game events raised since the last call.
  std::vector<std::string> TakeEvents();
  int CountEvent(const std::string& name) const;
  // Runs whole engine frames.
  void StepFrames(int frames);

  std::vector<std::string> events;
  std::vector<EventArgs> event_args;
  std::vector<std::string> tips;
  std::vector<std::string> notes;
  std::vector<std::string> errors;  // error lines of the log

 private:
  void Subscribe();

  struct Env;
  std::unique_ptr<Env> env_;
  std::string asset_dir_;
  int story_;
  ScopedRandom random_{20261231};
};

}  // namespace tess::data::testing
