// The packaged desktop "flow" and "chnl": they start the framework offline, as the loader does.

#include <gtest/gtest.h>

#include "app/Version.h"
#include "engine/Resources.h"
#include "foundation/DeviceTool.h"
#include "platform/AdvertStandIn.h"
#include "foundation/JsonText.h"
#include "foundation/ToolTestEngine.h"
#include "services/ChnlControl.h"
#include "services/CsjUnAdsHandler.h"
#include "services/HandlerRegistry.h"
#include "services/SdkManager.h"

namespace {

// Starts the manager from the packaged configuration anew for each test, with frames stepped by
// hand through engine_.
class DesktopChannelTest : public ::testing::Test {
 protected:
  DesktopChannelTest() {
    engine::Resources::SetRoot({});
    tess::SdkManager::ResetInstance();
  }
  // The body runs before engine_ is destroyed, so both resets still happen with the test engine in
  // place.
  ~DesktopChannelTest() override {
    engine::Engine::ResetInstance();
    tess::SdkManager::ResetInstance();
  }
  testing_support::ToolTestEngine engine_;
};

TEST_F(DesktopChannelTest, StartsWithTheGamesIdsAndBothFlowsComplete) {
  auto& sdk = tess::SdkManager::Instance();
  // The agreement waits for a click that nobody makes here, so its step would hold up the flow.
  sdk.AddIgnoredFlowServer("agrt");
  sdk.Init();
  ASSERT_TRUE(sdk.IsInited());
  EXPECT_EQ(tess::ChnlControl::Instance()->Plat(), 1);
  EXPECT_EQ(tess::ChnlControl::Instance()->Chnl(), 10002);
  EXPECT_EQ(tess::ChnlControl::Instance()->Game(), 10005);
  bool loaded = false;
  bool worked = false;
  sdk.Load([&] { loaded = true; });
  ASSERT_TRUE(engine_.StepUntil([&] { return loaded; }));
  // Work begins only after Load has completed, and each flow reports through its own flag.
  sdk.Work([&] { worked = true; });
  ASSERT_TRUE(engine_.StepUntil([&] { return worked; }));
  // Counts the errors of the whole run, from Init to the end of Work.
  EXPECT_EQ(engine_.Count(engine::Log::Level::Error), 0);
  EXPECT_EQ(tess::ChnlControl::Instance()->SaveUrl(), "");  // no server configured
}

TEST_F(DesktopChannelTest, EveryConfiguredServiceNamesAHandlerAndNoServer) {
  const auto chnl = tess::JsonText::Parse(engine::Resources::LoadText("chnl"));
  ASSERT_TRUE(chnl && chnl->IsObject());
  for (const auto& [key, config] : chnl->Object()->Members()) {
    // Plain values such as plat and chnl are no services and are passed over.
    if (!config.IsObject()) continue;
    SCOPED_TRACE(key);
    // A misspelt handler would otherwise show up only as a missing service and a warning in the
    // log.
    EXPECT_TRUE(tess::HandlerRegistry::Exists(config["hdlr"].ToText()));
    EXPECT_FALSE(config.Has("url"));
  }
}

// The shipped advert service hands the SDK the whole start configuration and each slot its
// parameters, as a phone build does; the stand-in shows what it received.
TEST_F(DesktopChannelTest, TheAdvertSdkGetsItsWholeConfigurationAndSlots) {
  auto& sdk = tess::SdkManager::Instance();
  sdk.AddIgnoredFlowServer("agrt");
  sdk.Init();
  bool loaded = false;
  sdk.Load([&] { loaded = true; });
  ASSERT_TRUE(engine_.StepUntil([&] { return loaded; }));
  // The cast also checks which handler the configuration chose: another kind of advert handler
  // gives null and ends the test.
  const auto* ads = dynamic_cast<tess::CsjUnAdsHandler*>(tess::ChnlControl::Instance()->Get("ads"));
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(ads->sdk(), nullptr);
  const platform::AdSdkConfig& config = ads->sdk()->config();
  EXPECT_EQ(config.appId, "desktop");
  EXPECT_EQ(config.appName, app::ProductName());
  EXPECT_TRUE(config.useMediation);
  EXPECT_TRUE(config.debug);
  EXPECT_EQ(config.ageGroup, 0);
  EXPECT_FALSE(config.paid);
  EXPECT_EQ(config.titleBarTheme, 0);
  EXPECT_EQ(config.keywords, "");
  const platform::AdUserSegment& segment = config.mediation.userSegment;
  EXPECT_EQ(segment.age, 18);
  EXPECT_EQ(segment.gender, "male");
  // These four need only be filled in; the test fails if a single one is empty.
  EXPECT_FALSE(segment.channel.empty() || segment.subChannel.empty() || segment.userId.empty() ||
               segment.userValueGroup.empty());
  EXPECT_EQ(segment.customs, (platform::AdPairs{{"customKey", "customValue"}}));
  const platform::AdPrivacyConfig& privacy = config.privacy;
  // Joined with or, so one permission that is granted is enough to fail.
  EXPECT_FALSE(privacy.canReadPhoneState || privacy.canUseLocation);
  EXPECT_DOUBLE_EQ(privacy.latitude, 39.4);
  EXPECT_DOUBLE_EQ(privacy.longitude, 115.7);
  EXPECT_FALSE(privacy.mediation.canUseOaid || privacy.mediation.limitPersonalAds ||
               privacy.mediation.programmaticRecommend || privacy.mediation.forbidCaid);

  // Slots are kept by kind, and the two ids show that they were not swapped.
  const platform::AdSlot& insert = ads->sdk()->slot(platform::AdKind::FullScreen);
  EXPECT_EQ(insert.slotId, "desktop-insert");
  EXPECT_EQ(insert.orientation, platform::AdOrientation::Vertical);
  EXPECT_EQ(insert.mediation.scenarioId, "ScenarioId");
  EXPECT_TRUE(insert.mediation.bidNotify);
  EXPECT_FALSE(insert.mediation.useSurfaceView);
  const platform::AdSlot& reward = ads->sdk()->slot(platform::AdKind::Rewarded);
  EXPECT_EQ(reward.slotId, "desktop-reward");
  // Depends on the device, so it is compared with what DeviceTool answers instead of a fixed text.
  EXPECT_EQ(reward.userId, tess::DeviceTool::UniqueCode());
  EXPECT_EQ(reward.orientation, platform::AdOrientation::Vertical);
  EXPECT_EQ(reward.rewardName, "金币");
  EXPECT_EQ(reward.rewardAmount, 1);
  EXPECT_EQ(reward.mediaExtra, "media_extra");
  EXPECT_EQ(reward.mediation.scenarioId, "reward-m-scenarioId");
  EXPECT_EQ(reward.mediation.extras.size(), 2u);
  EXPECT_TRUE(reward.mediation.bidNotify);
  EXPECT_FALSE(reward.mediation.useSurfaceView);
}

}  // namespace
