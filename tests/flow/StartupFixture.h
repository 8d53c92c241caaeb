#pragma once
// The whole start-up, headless: a fresh engine and fresh game singletons, the real assets or an
// overlay of them in which a test replaces single resources (the framework's "flow", "chnl").

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/LoadControl.h"
#include "support/TestEngine.h"

namespace flow_test {

class StartupFixture : public ::testing::Test {
 protected:
  StartupFixture();
  ~StartupFixture() override;

  // A folder that shows the real assets, with these resources ("flow.json" ...) written over and
  // the resources of `omit` ("Config/prefac_info.json") left out.
  std::filesystem::path Overlay(const std::vector<std::pair<std::string, std::string>>& files,
                                const std::vector<std::string>& omit = {});
  // Starts again on another asset folder (the settings store is kept).
  void UseAssets(const std::filesystem::path& assets);

  TestEngine& game() { return *game_; }
  tess::LoadControl* Loader() const;
  // Steps until scene "main" is active with its controller started; false after 10 s.
  bool RunToMain(double frame = TestEngine::kFrame);
  bool Visible(std::string_view path) const;
  bool Logged(std::string_view part) const;
  // The app quits and is launched again on the same settings store and assets.
  void Relaunch();
  // Resets every game singleton (the engine is reset by TestEngine).
  static void ResetGame();

  std::optional<TestEngine> game_;
  std::vector<std::string> errors_;
  engine::Log::Hook previous_hook_;
};

}  // namespace flow_test
