/*
 * Runs the built game as a separate process and judges it by exit status, output and log file. The
 * TestEngine in each test is there for its temporary folder, which is passed on as the game's data
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestEngine.h"

namespace {

// Finds the game beside the running test program through /proc, so it works from any current
// directory but needs Linux.
std::filesystem::path GameBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
}

TEST(GameExecutable, BuildsTheLoadSceneRunsFramesAndExitsCleanly) {
  TestEngine game;  // for its temporary writable folder
  const auto binary = GameBinary();
  ASSERT_TRUE(std::filesystem::exists(binary)) << binary;
  const auto output = game.dataDir() / "out.txt";
  // The dummy video driver lets SDL run without a display. Both output streams go to one file,
  // which is searched for error lines afterwards.
  const std::string command = "TESS_DATA_DIR='" + game.dataDir().string() + "' SDL_VIDEODRIVER=dummy '" +
                              binary.string() + "' --frames 30 > '" + output.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(output);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().find("[error]"), std::string::npos) << text.str();
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "log.txt"));
}

TEST(GameExecutable, RejectsUnknownArguments) {
  TestEngine game;
  const std::string command = "TESS_DATA_DIR='" + game.dataDir().string() + "' '" + GameBinary().string() +
                              "' --frames x > /dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
