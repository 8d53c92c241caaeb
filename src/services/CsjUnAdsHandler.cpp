/*
 * Loads adverts of two kinds ahead of time and plays them on request. Init reads the ids and
 * starts the SDK, OnStarted requests the first loads, and Update drives the SDK with the frame
 * time. The load state of each kind is -1 for none, 0 for loading and 1 for ready; Can and
 * ShowKind decide by it, and the SDK's callbacks move it on. Closing an advert resets its state,
 * answers the caller and loads the next one.
 */
#include "services/CsjUnAdsHandler.h"

#include <utility>

#include "app/Version.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "foundation/DeviceTool.h"
#include "services/AdvertScreen.h"
#include "services/HandlerRegistry.h"
#include "services/LogTool.h"

namespace tess {

SDK_HANDLER(CsjUnAdsHandler);

using platform::AdKind;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

// The stored setting replaces the configured mode as soon as its key exists, even with an empty
// value: a configured "nofill" with a stored "" gives Reward. An unknown mode is logged and also
// gives Reward.
platform::AdOutcome Outcome(const Record& args) {
  std::string mode = args["mode"].ToText();
  if (engine::Prefs::Instance().HasKey(CsjUnAdsHandler::kModeKey)) {
    mode = engine::Prefs::Instance().GetString(CsjUnAdsHandler::kModeKey);
  }
  if (mode.empty()) return platform::AdOutcome::Reward;
  const auto outcome = platform::AdvertStandIn::ParseOutcome(mode);
  if (!outcome) LogTool::Warn("CsjUn unknown advert mode \"{0}\", adverts reward", mode);
  return outcome.value_or(platform::AdOutcome::Reward);
}

// The vendor's sample texts of the user segment and of the rewarded slot's mediation pairs.
constexpr const char* kSegmentChannel = "channel";
constexpr const char* kSegmentSubChannel = "sub-channel";
constexpr const char* kSegmentUserId = "user-id";
constexpr const char* kSegmentValueGroup = "user-value-group";
const platform::AdPairs kRewardExtras = {{"reward_extra", "server-reward-extra"}, {"custom_data", "custom-data"}};

// A map as the SDK's own text form prints it: {key=value, key=value}.
std::string MapText(const platform::AdPairs& map) {
  std::string text = "{";
  for (const auto& [key, value] : map) {
    // The text holds just the opening brace before the first pair, so the comma starts with the
    // second: {a=1, b=2}, and {} for an empty map.
    if (text.size() > 1) text += ", ";
    text += key + "=" + value;
  }
  return text + "}";
}

}  // namespace

std::string CsjUnAdsHandler::OnMain() const { return Bool(std::this_thread::get_id() == MainThread); }

void CsjUnAdsHandler::Init(const Record& args) {
  // Both kinds start as not loaded. When one of the three required values is missing, the first
  // Init leaves without creating the SDK object, and the sdk_ checks further down then keep Can
  // and ShowKind from loading or showing.
  insert_load_ = reward_load_ = -1;
  MainThread = std::this_thread::get_id();
  const auto key = RequireArg(args, "key");
  const auto insert = RequireArg(args, "insert");
  const auto reward = RequireArg(args, "reward");
  if (!key || !insert || !reward) return;
  key_ = *key;
  insert_id_ = *insert;
  reward_id_ = *reward;
  local_config_ = args["local_config"].ToText();
  // The ids and the mediation text must be stored by now: InitSDK puts key_ and local_config_ into
  // the SDK's configuration, and Slot reads the two slot ids.
  sdk_ = std::make_unique<platform::AdvertStandIn>(Outcome(args));
  InitSDK();
}

void CsjUnAdsHandler::InitSDK() {
  platform::AdSdkConfig config;
  config.appId = key_;
  config.appName = app::ProductName();
  config.useMediation = true;
  config.debug = true;
  config.ageGroup = 0;
  config.paid = false;
  config.titleBarTheme = 0;
  config.keywords = "";
  config.mediation.localConfig = local_config_;
  config.mediation.userSegment = {18,
                                  "male",
                                  kSegmentChannel,
                                  kSegmentSubChannel,
                                  kSegmentUserId,
                                  kSegmentValueGroup,
                                  {{"customKey", "customValue"}}};
  config.privacy.canReadPhoneState = false;
  config.privacy.canUseLocation = false;
  config.privacy.latitude = kLatitude;
  config.privacy.longitude = kLongitude;
  config.privacy.mediation = {false, false, false, false};
  sdk_->Start(config, [this](bool success, const std::string& message) { OnStarted(success, message); });
}

platform::AdSlot CsjUnAdsHandler::Slot(AdKind kind) const {
  platform::AdSlot slot;
  slot.orientation = platform::AdOrientation::Vertical;
  slot.mediation.bidNotify = true;
  slot.mediation.useSurfaceView = false;
  // A full-screen slot needs no reward data and leaves here; what follows, such as the user id and
  // the reward's name and amount, goes to rewarded slots only.
  if (kind == AdKind::FullScreen) {
    slot.slotId = insert_id_;
    slot.mediation.scenarioId = "ScenarioId";
    return slot;
  }
  slot.slotId = reward_id_;
  slot.userId = DeviceTool::UniqueCode();
  slot.rewardName = "金币";
  slot.rewardAmount = 1;
  slot.mediaExtra = "media_extra";
  slot.mediation.extras = kRewardExtras;
  slot.mediation.scenarioId = "reward-m-scenarioId";
  return slot;
}

void CsjUnAdsHandler::OnStarted(bool success, const std::string& message) {
  LogTool::Norm("[CsjUn SdkInitCallback] success: {0}, message: {1}", Bool(success), message);
  if (!insert_id_.empty()) Load(AdKind::FullScreen);
  if (!reward_id_.empty()) Load(AdKind::Rewarded);
  // The service completes without waiting for the loads just requested, so CanInsert and CanReward
  // may still say false right afterwards.
  Back();
}

void CsjUnAdsHandler::Update() {
  if (sdk_) sdk_->Advance(engine::Time::deltaTime());
}

// State 0 is set before the request goes out, so that Can and ShowKind, which load at -1 only, do
// not request the same kind again while it is under way. The listeners capture kind by value
// because they run after this method has returned.
void CsjUnAdsHandler::Load(AdKind kind) {
  State(kind) = 0;
  const bool full = kind == AdKind::FullScreen;
  platform::AdLoadListener listener;
  listener.onError = [this, kind, full](int /*code*/, const std::string& message) {
    if (full) {
      LogTool::Error("CsjUn OnFullScreenError: {0}  on main thread: {1}", message, OnMain());
    } else {
      LogTool::Error("CsjUn OnRewardError:{0} on main thread:{1}", message, OnMain());
    }
    // A failed load is not repeated from here; back at -1, the next Can or ShowKind call for this
    // kind requests it again.
    State(kind) = -1;
  };
  listener.onLoaded = [this, kind, full] {
    LogTool::Norm(full ? "CsjUn OnFullScreenAdLoad  on main thread: {0}" : "CsjUn OnRewardVideoAdLoad on main thread: {0}",
                  OnMain());
    State(kind) = 1;
  };
  // Caching is only logged; an advert counts as ready from onLoaded on.
  listener.onCached = [this, full](bool withVideo) {
    const char* text = full        ? "CsjUn OnFullScreenVideoCached  on main thread: {0}"
                       : withVideo ? "CsjUn OnRewardVideoCached RewardVideoAd ad on main thread: {0}"
                                   : "CsjUn OnRewardVideoCached on main thread: {0}";
    LogTool::Norm(text, OnMain());
  };
  sdk_->Load(kind, Slot(kind), std::move(listener));
}

void CsjUnAdsHandler::Show(AdKind kind) {
  const bool full = kind == AdKind::FullScreen;
  const std::string name = full ? "FullScreen" : "Reward";
  platform::AdShowListeners listeners;
  platform::AdPlayListener& play = listeners.play;
  play.onShow = [this, name](const std::string& ecpm) {
    LogTool::Norm("CsjUn On" + name + "Show ecpm:{0} on main thread: {1}", ecpm, OnMain());
  };
  play.onBarClick = [this, name] { LogTool::Norm("CsjUn On" + name + "BarClick on main thread: {0}", OnMain()); };
  play.onError = [this, name] { LogTool::Error("CsjUn On" + name + "Error on main thread: {0}", OnMain()); };
  play.onComplete = [this, name] { LogTool::Norm("CsjUn On" + name + "Complete on main thread: {0}", OnMain()); };
  play.onSkip = [this, name] { LogTool::Norm("CsjUn On" + name + "Skip on main thread: {0}", OnMain()); };
  play.onReward = [this](bool valid, int type, const std::string& extra) {
    LogTool::Norm("CsjUn OnRewardVerify:{0} rewardType:{1} extraInfo:{2} on main thread: {3}", Bool(valid), type, extra,
                  OnMain());
    DoShowback(AdvertCode::Reward);
  };
  play.onClose = [this, kind, full, name] {
    LogTool::Norm("CsjUn On" + name + "Close on main thread: {0}", OnMain());
    // The state drops to -1 and the simulated screen closes before the caller is answered, so this
    // advert no longer counts as ready by then. A full-screen advert answers Insert here; a
    // rewarded one answers None, as its Reward code comes from onReward.
    State(kind) = -1;
    AdvertScreen::Close(screen_);
    DoShowback(full ? AdvertCode::Insert : AdvertCode::None);
    Load(kind);
  };
  listeners.download.onEvent = [this](platform::AdDownload event) { LogTool::Norm(DownloadText(event), OnMain()); };
  listeners.interaction.onAdEvent = [](int code, const platform::AdPairs& map) {
    LogTool::Norm("CsjUn OnAdEvent code:{0}, map:{1}", code, MapText(map));
  };
  // The simulated screen opens only when the SDK accepted the request and no earlier screen is
  // still there.
  if (sdk_->Show(kind, std::move(listeners)) && !screen_.Get()) {
    screen_ = AdvertScreen::Open(full ? "全屏广告" : "激励视频广告");
  }
}

// The {0} in each text is filled by the caller with the main-thread flag. The last return serves
// values outside the listed events.
const char* CsjUnAdsHandler::DownloadText(platform::AdDownload event) {
  switch (event) {
    case platform::AdDownload::Idle: return "CsjUn OnIdle 下载未开始 on main thread: {0}";
    case platform::AdDownload::Active: return "CsjUn OnDownloadActive 下载中 on main thread: {0}";
    case platform::AdDownload::Paused: return "CsjUn OnDownloadPaused 下载暂停 on main thread: {0}";
    case platform::AdDownload::Failed: return "CsjUn OnDownloadFailed 下载失败 on main thread: {0}";
    case platform::AdDownload::Finished: return "CsjUn OnDownloadFinished 下载完成 on main thread: {0}";
    case platform::AdDownload::Installed: return "CsjUn OnInstalled 安装完成 on main thread: {0}";
  }
  return "CsjUn download event on main thread: {0}";
}

// The answer rests on the state read before any load: at -1 the call starts a load and still says
// false, at 0 it just says false, and at 1 it says true. Asking repeatedly is thus enough to
// recover from a failed load.
bool CsjUnAdsHandler::Can(AdKind kind) {
  const int state = State(kind);
  if (state == -1 && sdk_) Load(kind);
  return state == 1;
}

bool CsjUnAdsHandler::ShowKind(AdKind kind, AdCallback call) {
  // The callback is stored first because both outcomes need it: a played advert answers through
  // the listeners later, while an advert that is not ready answers None before this method returns
  // false.
  ad_call_ = std::move(call);
  if (State(kind) == 1 && sdk_) {
    Show(kind);
    return true;
  }
  if (State(kind) == -1 && sdk_) Load(kind);
  DoShowback(AdvertCode::None);
  return false;
}

bool CsjUnAdsHandler::CanInsert() { return Can(AdKind::FullScreen); }
bool CsjUnAdsHandler::CanReward() { return Can(AdKind::Rewarded); }
bool CsjUnAdsHandler::ShowInsert(AdCallback call) { return ShowKind(AdKind::FullScreen, std::move(call)); }
bool CsjUnAdsHandler::ShowReward(AdCallback call) { return ShowKind(AdKind::Rewarded, std::move(call)); }

}  // namespace tess
