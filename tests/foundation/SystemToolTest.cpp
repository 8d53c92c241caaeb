/*
 * Checks that leaving the app only raises the engine's quit request, and that the installed-app
 * check answers 0 with one logged error on a desktop.
 */
#include "foundation/SystemTool.h"

#include "foundation/ToolTestEngine.h"
#include "platform/AndroidPlayer.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemTool, ExitAppAsksTheFrameLoopToEnd) {
  testing_support::ToolTestEngine engine;
  // Checked first, so that a request left over from earlier cannot make the test pass.
  EXPECT_FALSE(engine::Engine::Instance().quitRequested());
  tess::SystemTool::ExitApp();
  EXPECT_TRUE(engine::Engine::Instance().quitRequested());
}

TEST(SystemTool, CheckAppHasNoAnswerOnADesktop) {
  testing_support::ToolTestEngine engine;
  platform::AndroidPlayer::ResetInstance();
  EXPECT_EQ(tess::SystemTool::CheckApp("com.example.game"), 0);
  EXPECT_EQ(engine.Count(engine::Log::Level::Error), 1);
}

}  // namespace
