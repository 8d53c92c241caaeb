#include "services/CsjUnAdsHandler.h"

#include <utility>

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "services/AdvertScreen.h"
#include "services/HandlerRegistry.h"
#include "services/LogTool.h"

namespace tess {

SDK_HANDLER(CsjUnAdsHandler);

using platform::AdKind;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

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

}  // namespace

std::string CsjUnAdsHandler::OnMain() const { return Bool(std::this_thread::get_id() == MainThread); }

void CsjUnAdsHandler::Init(const Record& args) {
  insert_load_ = reward_load_ = -1;
  MainThread = std::this_thread::get_id();
  const auto key = RequireArg(args, "key");
  const auto insert = RequireArg(args, "insert");
  const auto reward = RequireArg(args, "reward");
  if (!key || !insert || !reward) return;
  key_ = *key;
  insert_id_ = *insert;
  reward_id_ = *reward;
  sdk_ = std::make_unique<platform::AdvertStandIn>(Outcome(args));
  InitSDK();
}

void CsjUnAdsHandler::InitSDK() {
  sdk_->Start(key_, [this](bool success, const std::string& message) { OnStarted(success, message); });
}

void CsjUnAdsHandler::OnStarted(bool success, const std::string& message) {
  LogTool::Norm("[CsjUn SdkInitCallback] success: {0}, message: {1}", Bool(success), message);
  if (!insert_id_.empty()) Load(AdKind::FullScreen);
  if (!reward_id_.empty()) Load(AdKind::Rewarded);
  Back();
}

void CsjUnAdsHandler::Update() {
  if (sdk_) sdk_->Advance(engine::Time::deltaTime());
}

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
    State(kind) = -1;
  };
  listener.onLoaded = [this, kind, full] {
    LogTool::Norm(full ? "CsjUn OnFullScreenAdLoad  on main thread: {0}" : "CsjUn OnRewardVideoAdLoad on main thread: {0}",
                  OnMain());
    State(kind) = 1;
  };
  listener.onCached = [this, full] {
    LogTool::Norm(full ? "CsjUn OnFullScreenVideoCached  on main thread: {0}"
                       : "CsjUn OnRewardVideoCached RewardVideoAd ad on main thread: {0}",
                  OnMain());
  };
  sdk_->Load(kind, full ? insert_id_ : reward_id_, std::move(listener));
}

void CsjUnAdsHandler::Show(AdKind kind) {
  const bool full = kind == AdKind::FullScreen;
  const std::string name = full ? "FullScreen" : "Reward";
  platform::AdPlayListener listener;
  listener.onShow = [this, name](const std::string& ecpm) {
    LogTool::Norm("CsjUn On" + name + "Show ecpm:{0} on main thread: {1}", ecpm, OnMain());
  };
  listener.onError = [this, name] { LogTool::Error("CsjUn On" + name + "Error on main thread: {0}", OnMain()); };
  listener.onComplete = [this, name] { LogTool::Norm("CsjUn On" + name + "Complete on main thread: {0}", OnMain()); };
  listener.onSkip = [this, name] { LogTool::Norm("CsjUn On" + name + "Skip on main thread: {0}", OnMain()); };
  listener.onReward = [this](bool valid, int type, const std::string& extra) {
    LogTool::Norm("CsjUn OnRewardVerify:{0} rewardType:{1} extraInfo:{2} on main thread: {3}", Bool(valid), type, extra,
                  OnMain());
    DoShowback(AdvertCode::Reward);
  };
  listener.onClose = [this, kind, full, name] {
    LogTool::Norm("CsjUn On" + name + "Close on main thread: {0}", OnMain());
    State(kind) = -1;
    AdvertScreen::Close(screen_);
    DoShowback(full ? AdvertCode::Insert : AdvertCode::None);
    Load(kind);
  };
  if (sdk_->Show(kind, std::move(listener)) && !screen_.Get()) {
    screen_ = AdvertScreen::Open(full ? "全屏广告" : "激励视频广告");
  }
}

bool CsjUnAdsHandler::Can(AdKind kind) {
  const int state = State(kind);
  if (state == -1 && sdk_) Load(kind);
  return state == 1;
}

bool CsjUnAdsHandler::ShowKind(AdKind kind, AdCallback call) {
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
