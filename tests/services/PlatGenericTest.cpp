/*
 * Checks the platform calls on a desktop, where the Android side is simulated by a player and
 * activity held in singletons. A test changes that side by installing a package manager or making
 * the bridge unreachable, then looks at return values and at the number of errors logged.
 */
#include "services/PlatGeneric.h"

#include "platform/AndroidPlayer.h"
#include "platform/Clipboard.h"
#include "services/AdrContext.h"
#include "foundation/ToolTestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace {

using tess::PlatGeneric;

// Answers for the names in the installed set and throws for others, as Android's lookup does for
// an unknown package. The flags are checked on each call, so a caller passing anything but 0 fails
// the running test.
class FakePackages : public platform::PackageManager {
 public:
  std::string getPackageInfo(const std::string& name, int flags) override {
    EXPECT_EQ(flags, 0);
    if (!installed.contains(name)) throw std::runtime_error("NameNotFoundException: " + name);
    return name;
  }
  std::set<std::string> installed;
};

class PlatGenericTest : public ::testing::Test {
 protected:
  // The dummy video driver lets SDL run without a display; the final 0 leaves a driver already
  // chosen in the environment alone.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
  }
  void TearDown() override {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
  }

  // Reading the count also clears the lines, so each call covers only what was logged since the
  // one before.
  int Errors() {
    const int n = engine_.Count(engine::Log::Level::Error);
    engine_.ClearLines();
    return n;
  }

  testing_support::ToolTestEngine engine_;
};

TEST_F(PlatGenericTest, CopyTextReachesTheClipboard) {
  EXPECT_TRUE(PlatGeneric::CopyText("群号 123456"));
  EXPECT_EQ(platform::Clipboard::GetText(), "群号 123456");
}

TEST_F(PlatGenericTest, DesktopAnswersAsAFailedCall) {
  EXPECT_FALSE(PlatGeneric::JoinQQ("key", "uid"));
  EXPECT_FALSE(PlatGeneric::JumpApp("any/path"));
  // There is no result to check; the call only has to return.
  PlatGeneric::CallPerm("");
}

// Three answers are told apart: 1 for installed, -1 for a lookup that threw, 0 for unknown. A
// missing package manager gives 0 without an error, while an unreachable bridge gives 0 and logs
// one.
TEST_F(PlatGenericTest, CheckAppAnswersByWhatThePlatformKnows) {
  auto packages = std::make_shared<FakePackages>();
  packages->installed = {"com.example.game"};

  EXPECT_EQ(PlatGeneric::CheckApp("com.example.game"), 0);  // no package manager on a desktop
  EXPECT_EQ(Errors(), 0) << "quietly";

  platform::AndroidPlayer::Instance().currentActivity()->SetPackageManager(packages);
  EXPECT_EQ(PlatGeneric::CheckApp("com.example.game"), 1);
  EXPECT_EQ(Errors(), 0);

  EXPECT_EQ(PlatGeneric::CheckApp("com.example.other"), -1);
  EXPECT_EQ(Errors(), 1);

  platform::AndroidPlayer::Instance().SetReachable(false);
  EXPECT_EQ(PlatGeneric::CheckApp("com.example.game"), 0);
  EXPECT_EQ(Errors(), 1);
}

TEST_F(PlatGenericTest, NoBridgeNeverRaises) {
  platform::AndroidPlayer::Instance().SetReachable(false);
  EXPECT_NO_THROW(PlatGeneric::CopyText("x"));
  EXPECT_FALSE(PlatGeneric::JoinQQ("key", "uid"));
  // No activity was fetched before the bridge went away, so the task is refused.
  EXPECT_FALSE(tess::AdrContext::Instance().RunOnUIThread([] {}));
}

TEST_F(PlatGenericTest, ExitAppEndsTheFrameLoop) {
  // This only raises the quit request, so the test process lives on to check it.
  PlatGeneric::ExitApp();
  EXPECT_TRUE(engine::Engine::Instance().quitRequested());
}

TEST_F(PlatGenericTest, OpenTimeIsTheProcessStart) {
  // The clock is read before OpenTime, so a time taken at the call instead of at process start
  // could land after it. The last check assumes the test process is less than an hour old.
  const auto now = std::chrono::duration_cast<PlatGeneric::Ticks>(
      std::chrono::system_clock::now().time_since_epoch());
  const auto open = PlatGeneric::OpenTime();
  EXPECT_GT(open.count(), 0);
  EXPECT_LE(open, now);
  EXPECT_GT(open, now - std::chrono::hours(1));
}

TEST_F(PlatGenericTest, AdrContextKeepsTheActivity) {
  auto& context = tess::AdrContext::Instance();
  const auto first = context.Activity();
  ASSERT_TRUE(first);
  // The activity was fetched while the bridge was reachable, so the context can still hand it out
  // and run tasks; the task has run by the time the call returns.
  platform::AndroidPlayer::Instance().SetReachable(false);
  EXPECT_EQ(context.Activity(), first);
  int ran = 0;
  EXPECT_TRUE(context.RunOnUIThread([&] { ++ran; }));
  EXPECT_EQ(ran, 1);
}

}  // namespace
