#pragma once
// The desktop stand-in of the mobile advertising SDK: it "plays" a short simulated advert and
// answers with the listener calls the SDK makes. What a show ends in is set by the outcome:
//   Reward  the video plays to the end, the reward is reported, then it closes;
//   Close   the viewer closes it early (no reward);
//   Error   playback fails, then it closes (no reward);
//   NoFill  every load fails, so nothing is ever ready.
// Nothing happens on its own: Advance moves time on and makes the due calls, on the caller's
// thread, so the owner that advances it from the frame loop gets every call on the main thread.
// It keeps the start configuration and the last slot of each kind as it received them, and
// raises the calls a desktop never makes (bar clicks, interaction and download events, a cache
// without the video) when asked to.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class AdKind { FullScreen, Rewarded };
enum class AdOutcome { Reward, Close, Error, NoFill };
enum class AdOrientation { Vertical, Horizontal };
enum class AdDownload { Idle, Active, Paused, Failed, Finished, Installed };

using AdPairs = std::vector<std::pair<std::string, std::string>>;

// The start configuration of the SDK.
struct AdUserSegment {
  int age = 0;
  std::string gender;
  std::string channel;
  std::string subChannel;
  std::string userId;
  std::string userValueGroup;
  AdPairs customs;
};
struct AdMediationConfig {
  std::string localConfig;  // the mediation vendor's own configuration text, opaque here
  AdUserSegment userSegment;
};
struct AdMediationPrivacy {
  bool canUseOaid = false;
  bool limitPersonalAds = false;
  bool programmaticRecommend = false;
  bool forbidCaid = false;
};
struct AdPrivacyConfig {
  bool canReadPhoneState = false;
  bool canUseLocation = false;
  double latitude = 0;
  double longitude = 0;
  AdMediationPrivacy mediation;
};
struct AdSdkConfig {
  std::string appId;
  std::string appName;
  bool useMediation = false;
  bool debug = false;
  int ageGroup = 0;
  bool paid = false;
  int titleBarTheme = 0;
  std::string keywords;
  AdMediationConfig mediation;
  AdPrivacyConfig privacy;
};

// One slot to load.
struct AdMediationSlot {
  std::string scenarioId;
  bool useSurfaceView = false;
  bool bidNotify = false;
  AdPairs extras;
};
struct AdSlot {
  std::string slotId;
  std::string userId;  // rewarded only
  AdOrientation orientation = AdOrientation::Vertical;
  std::string rewardName;  // rewarded only
  int rewardAmount = 0;    // rewarded only
  std::string mediaExtra;  // rewarded only
  AdMediationSlot mediation;
};

struct AdLoadListener {
  std::function<void(int code, const std::string& message)> onError;
  std::function<void()> onLoaded;
  std::function<void(bool withVideo)> onCached;
};

struct AdPlayListener {
  std::function<void(const std::string& ecpm)> onShow;
  std::function<void()> onBarClick;
  std::function<void()> onError;
  std::function<void()> onComplete;
  std::function<void()> onSkip;
  std::function<void(bool valid, int type, const std::string& extra)> onReward;
  std::function<void()> onClose;
};

struct AdDownloadListener {
  std::function<void(AdDownload event)> onEvent;
};

struct AdInteractionListener {
  std::function<void(int code, const AdPairs& map)> onAdEvent;
};

// What a shown video reports to.
struct AdShowListeners {
  AdPlayListener play;
  AdDownloadListener download;
  AdInteractionListener interaction;
};

class AdvertStandIn {
 public:
  static constexpr float kLoadSeconds = 0.1f;
  static constexpr float kAdSeconds = 1.0f;
  static constexpr int kNoFillCode = 20001;

  // "reward", "close", "error" or "nofill" (any case); nullopt for anything else.
  static std::optional<AdOutcome> ParseOutcome(std::string_view text);

  explicit AdvertStandIn(AdOutcome outcome = AdOutcome::Reward, float adSeconds = kAdSeconds);

  void SetOutcome(AdOutcome outcome) { outcome_ = outcome; }
  AdOutcome outcome() const { return outcome_; }

  // Starts the SDK; done(success, message) is called before Start returns. An empty app id
  // fails.
  void Start(const AdSdkConfig& config, std::function<void(bool, const std::string&)> done);
  // Loads one video of the kind for the slot; the listener hears after kLoadSeconds.
  void Load(AdKind kind, const AdSlot& slot, AdLoadListener listener);
  // Plays the loaded video of the kind; false when none is loaded. Using it drops it.
  bool Show(AdKind kind, AdShowListeners listeners);
  bool Loaded(AdKind kind) const;
  bool Playing() const { return playing_; }

  void Advance(float seconds);

  // What it was given: the start configuration and the last slot asked for of each kind.
  const AdSdkConfig& config() const { return config_; }
  const AdSlot& slot(AdKind kind) const;

  // Raised at once, as a phone SDK would on its own. The cache notice goes to the last load of
  // the kind; the others to the video playing (false when none plays).
  void RaiseCached(AdKind kind, bool withVideo);
  bool RaiseBarClick();
  bool RaiseAdEvent(int code, const AdPairs& map);
  bool RaiseDownload(AdDownload event);

 private:
  struct Due {
    float at;
    std::function<void()> call;
  };
  void After(float seconds, std::function<void()> call);

  AdOutcome outcome_;
  float adSeconds_;
  AdSdkConfig config_;
  AdSlot slots_[2];
  std::shared_ptr<AdLoadListener> loads_[2];
  std::shared_ptr<AdShowListeners> showing_;  // while a video plays
  float now_ = 0;
  bool started_ = false;
  bool loaded_[2] = {false, false};
  bool playing_ = false;
  std::vector<Due> due_;
};

}  // namespace platform
