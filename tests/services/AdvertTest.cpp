// Rewarded and full-screen adverts over the desktop stand-in: one preloaded video per kind,
// each show answered once, and a replacement loaded after every close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "platform/AdvertStandIn.h"
#include "services/CsjUnAdsHandler.h"
#include "services/SdkFixture.h"

namespace {

using tess::AdvertCode;
using Codes = std::vector<AdvertCode>;

// Runs the advert handler in stepped game time. Tests load and show adverts through ctrl(), let
// time pass with Play, and read the answers from codes_.
class AdvertTest : public testing_support::SdkFixture {
 protected:
  // The extra text is spliced into the "ads" object right after "reward", so it has to start with
  // a comma, as in , "mode": "nofill". An instance made earlier in the same test is reset by the
  // caller first.
  tess::CsjUnAdsHandler& Create(const std::string& extra = "", const std::string& insert = "slot-i") {
    Start(R"({"load": [{"kind": 1, "servs": ["ads"]}]})",
          R"({"plat": 1, "chnl": 2, "game": 3, "ads": {"hdlr": "CsjUnAdsHandler", "key": "app", "insert": ")" +
              insert + R"(", "reward": "slot-r")" + extra + "}}");
    bool done = false;
    // The callback holds a reference to the local done, so it must run before Create returns; no
    // frame is stepped in between.
    sdk().Load([&] { done = true; });
    EXPECT_TRUE(done) << "the Init completes in the start callback";
    return *dynamic_cast<tess::CsjUnAdsHandler*>(ctrl().Get("ads"));
  }
  // Steps the game time in frames of 1/60 s.
  void Play(double seconds) { engine_.Step(static_cast<int>(seconds * 60) + 1); }
  // Appends every answer instead of keeping the last, so comparing codes_ with a one-element list
  // also catches a request that is answered twice.
  tess::AdCallback Record() {
    return [this](AdvertCode code) { codes_.push_back(code); };
  }
  Codes codes_;
};

TEST_F(AdvertTest, AWatchedRewardIsReportedOnceAndTheNextVideoLoads) {
  auto& ads = Create();
  // The load state reads 0 while a load is under way, 1 once a video is ready and -1 when there is
  // none.
  EXPECT_EQ(ads.reward_load(), 0) << "loading from the start callback";
  EXPECT_FALSE(ctrl().CanReward()) << "not arrived yet, and no second load";
  EXPECT_EQ(ads.reward_load(), 0);
  // Steps 0.2 * 60 + 1 = 13 frames, enough for the load to arrive.
  Play(0.2);
  ASSERT_TRUE(ctrl().CanReward());
  EXPECT_TRUE(ctrl().ShowReward(Record()));
  EXPECT_EQ(ads.reward_load(), 1) << "a playing video stays loaded";
  Play(0.3);
  EXPECT_TRUE(codes_.empty());
  Play(1.0);
  EXPECT_EQ(codes_, Codes{AdvertCode::Reward}) << "the close after the reward adds nothing";
  Play(0.2);
  EXPECT_TRUE(ctrl().CanReward()) << "a replacement was loaded";
  // Two loads are expected in the log, the first video and its replacement. A third would mean
  // that CanReward, asked during loading, had started one of its own.
  int loads = 0;
  for (const auto& [level, text] : engine_.Lines()) loads += text.starts_with("CsjUn OnRewardVideoAdLoad") ? 1 : 0;
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(Logged(engine::Log::Level::Info, "CsjUn OnRewardClose on main thread: True"));
}

TEST_F(AdvertTest, AVideoThatEndsWithoutARewardGivesNone) {
  struct Case {
    const char* mode;
    bool fromPrefs;
  };
  for (const Case& c : {Case{"close", false}, Case{"error", false}, Case{"ERROR", true}}) {
    SCOPED_TRACE(c.mode);
    // Each case needs a new manager, and the stored mode is deleted so that an earlier case cannot
    // decide a later one.
    tess::SdkManager::ResetInstance();
    engine::Prefs::Instance().DeleteKey(tess::CsjUnAdsHandler::kModeKey);
    if (c.fromPrefs) engine::Prefs::Instance().SetString(tess::CsjUnAdsHandler::kModeKey, c.mode);
    codes_.clear();
    // In the stored case the configuration says "reward" while the preference says "ERROR".
    // Getting None therefore shows that the preference wins and that its upper case is accepted.
    Create(c.fromPrefs ? R"(, "mode": "reward")" : std::string(R"(, "mode": ")") + c.mode + "\"");
    Play(0.2);
    ASSERT_TRUE(ctrl().ShowReward(Record()));
    Play(1.5);
    EXPECT_EQ(codes_, Codes{AdvertCode::None});
  }
}

TEST_F(AdvertTest, NothingLoadedAnswersNoneAtOnceAndLoadsAgain) {
  auto& ads = Create(R"(, "mode": "nofill")");
  Play(0.2);
  EXPECT_EQ(ads.reward_load(), -1) << "the load failed";
  EXPECT_TRUE(Logged(engine::Log::Level::Error, "CsjUn OnRewardError:"));
  // Asking has a side effect: with no video and no load under way, CanReward answers false and
  // starts a new load, which moves the state from -1 to 0.
  EXPECT_FALSE(ctrl().CanReward());
  EXPECT_EQ(ads.reward_load(), 0) << "asking starts a new load";
  Play(0.2);
  // The second load has failed by now too. The refused show calls back before it returns, as no
  // frame is stepped before codes_ is read, and it also starts the next load.
  EXPECT_FALSE(ctrl().ShowReward(Record()));
  EXPECT_EQ(codes_, Codes{AdvertCode::None});
  EXPECT_EQ(ads.reward_load(), 0);
}

TEST_F(AdvertTest, AFullScreenVideoReportsInsertAndAnEmptySlotIsNeverLoaded) {
  Create();
  Play(0.2);
  ASSERT_TRUE(ctrl().CanInsert());
  EXPECT_TRUE(ctrl().ShowInsert(Record()));
  Play(1.5);
  EXPECT_EQ(codes_, Codes{AdvertCode::Insert});

  tess::SdkManager::ResetInstance();
  auto& bare = Create("", "");
  Play(0.2);
  // The rewarded video became ready in the same 0.2 s, so this -1 is not just a load that is still
  // on its way.
  EXPECT_EQ(bare.insert_load(), -1) << "no full-screen slot configured";
  EXPECT_EQ(bare.reward_load(), 1);
}

TEST_F(AdvertTest, TheSimulatedAdvertCoversTheCanvasWhileItPlays) {
  auto* canvas = engine::GameObject::Create("Canvas");
  // Gives the canvas another child. Without it the advert would be first and last at once, and the
  // sibling check below would prove nothing.
  engine::GameObject::Create("Panel", canvas);
  auto& ads = Create();
  Play(0.2);
  ASSERT_TRUE(ctrl().ShowReward(Record()));
  ASSERT_NE(ads.screen(), nullptr);
  EXPECT_EQ(ads.screen()->parent(), canvas);
  EXPECT_EQ(ads.screen()->GetSiblingIndex(), canvas->childCount() - 1) << "in front";
  Play(1.5);
  EXPECT_EQ(ads.screen(), nullptr);
  EXPECT_EQ(codes_, Codes{AdvertCode::Reward});
}

TEST_F(AdvertTest, ASecondShowReplacesTheFirstCallback) {
  Create();
  Play(0.2);
  Codes first;
  ASSERT_TRUE(ctrl().ShowReward([&](AdvertCode code) { first.push_back(code); }));
  // Shown again while the first video still plays: the new callback takes over the running
  // request, and the single Reward goes to it alone.
  ctrl().ShowReward(Record());
  Play(1.5);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(codes_, Codes{AdvertCode::Reward});
}

// The calls a desktop never makes on its own, raised through the stand-in: each is logged with
// its own text and none of them ends the request.
TEST_F(AdvertTest, BarClicksInteractionAndDownloadEventsAreLoggedOnly) {
  auto& ads = Create();
  Play(0.2);
  // Compares whole lines, since the two cached messages below begin alike and a prefix match could
  // take one for the other.
  const auto exactly = [this](const std::string& line) {
    for (const auto& [level, text] : engine_.Lines()) {
      if (level == engine::Log::Level::Info && text == line) return true;
    }
    return false;
  };
  ads.sdk()->RaiseCached(platform::AdKind::Rewarded, false);
  EXPECT_TRUE(exactly("CsjUn OnRewardVideoCached on main thread: True"));
  EXPECT_TRUE(exactly("CsjUn OnRewardVideoCached RewardVideoAd ad on main thread: True")) << "the load's own";
  ASSERT_TRUE(ctrl().ShowReward(Record()));
  // A short step keeps the video playing, which RaiseBarClick needs: it returns false once nothing
  // plays, as checked further down.
  Play(0.1);
  EXPECT_TRUE(ads.sdk()->RaiseBarClick());
  // The pairs are logged in the order given, step before from; a map sorted by key would print
  // them the other way round.
  EXPECT_TRUE(ads.sdk()->RaiseAdEvent(7, {{"step", "2"}, {"from", "card"}}));
  using platform::AdDownload;
  for (const AdDownload event : {AdDownload::Idle, AdDownload::Active, AdDownload::Paused, AdDownload::Failed,
                                 AdDownload::Finished, AdDownload::Installed}) {
    EXPECT_TRUE(ads.sdk()->RaiseDownload(event));
  }
  for (const char* line : {"CsjUn OnRewardBarClick on main thread: True", "CsjUn OnAdEvent code:7, map:{step=2, from=card}",
                           "CsjUn OnIdle 下载未开始 on main thread: True", "CsjUn OnDownloadActive 下载中 on main thread: True",
                           "CsjUn OnDownloadPaused 下载暂停 on main thread: True",
                           "CsjUn OnDownloadFailed 下载失败 on main thread: True",
                           "CsjUn OnDownloadFinished 下载完成 on main thread: True",
                           "CsjUn OnInstalled 安装完成 on main thread: True"}) {
    EXPECT_TRUE(exactly(line)) << line;
  }
  EXPECT_TRUE(codes_.empty());
  Play(1.5);
  EXPECT_EQ(codes_, Codes{AdvertCode::Reward});
  EXPECT_FALSE(ads.sdk()->RaiseBarClick()) << "nothing plays any more";

  Play(0.2);
  ASSERT_TRUE(ctrl().ShowInsert(Record()));
  Play(0.1);
  EXPECT_TRUE(ads.sdk()->RaiseBarClick());
  EXPECT_TRUE(exactly("CsjUn OnFullScreenBarClick on main thread: True"));
  Play(1.5);
  // codes_ was not cleared in between, so the Reward of the first video still stands before the
  // Insert.
  EXPECT_EQ(codes_, (Codes{AdvertCode::Reward, AdvertCode::Insert}));
}

TEST_F(AdvertTest, TheMediationsOwnConfigurationIsHandedOnUnread) {
  auto& ads = Create(R"(, "local_config": {"adn": [{"name": "x"}]})");
  // The nested object arrives as compact JSON text, without the spaces it had in the configuration
  // but with the same content.
  EXPECT_EQ(ads.sdk()->config().mediation.localConfig, R"({"adn":[{"name":"x"}]})");
  tess::SdkManager::ResetInstance();
  EXPECT_EQ(Create().sdk()->config().mediation.localConfig, "") << "none configured";
}

}  // namespace
