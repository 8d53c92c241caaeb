// The packaged desktop "flow" and "chnl": they start the framework offline, as the loader does.

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "foundation/JsonText.h"
#include "foundation/ToolTestEngine.h"
#include "services/ChnlControl.h"
#include "services/HandlerRegistry.h"
#include "services/SdkManager.h"

namespace {

class DesktopChannelTest : public ::testing::Test {
 protected:
  DesktopChannelTest() {
    engine::Resources::SetRoot({});
    tess::SdkManager::ResetInstance();
  }
  ~DesktopChannelTest() override {
    engine::Engine::ResetInstance();
    tess::SdkManager::ResetInstance();
  }
  testing_support::ToolTestEngine engine_;
};

TEST_F(DesktopChannelTest, StartsWithTheGamesIdsAndBothFlowsComplete) {
  auto& sdk = tess::SdkManager::Instance();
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
  sdk.Work([&] { worked = true; });
  ASSERT_TRUE(engine_.StepUntil([&] { return worked; }));
  EXPECT_EQ(engine_.Count(engine::Log::Level::Error), 0);
  EXPECT_EQ(tess::ChnlControl::Instance()->SaveUrl(), "");  // no server configured
}

TEST_F(DesktopChannelTest, EveryConfiguredServiceNamesAHandlerAndNoServer) {
  const auto chnl = tess::JsonText::Parse(engine::Resources::LoadText("chnl"));
  ASSERT_TRUE(chnl && chnl->IsObject());
  for (const auto& [key, config] : chnl->Object()->Members()) {
    if (!config.IsObject()) continue;
    SCOPED_TRACE(key);
    EXPECT_TRUE(tess::HandlerRegistry::Exists(config["hdlr"].ToText()));
    EXPECT_FALSE(config.Has("url"));
  }
}

}  // namespace
