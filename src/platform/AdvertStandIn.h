#pragma once
// The desktop stand-in of the mobile advertising SDK: it "plays" a short simulated advert and
// answers with the listener calls the SDK makes. What a show ends in is set by the outcome:
//   Reward  the video plays to the end, the reward is reported, then it closes;
//   Close   the viewer closes it early (no reward);
//   Error   playback fails, then it closes (no reward);
//   NoFill  every load fails, so nothing is ever ready.
// Nothing happens on its own: Advance moves time on and makes the due calls, on the caller's
// thread, so the owner that advances it from the frame loop gets every call on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdKind { FullScreen, Rewarded };
enum class AdOutcome { Reward, Close, Error, NoFill };

struct AdLoadListener {
  std::function<void(int code, const std::string& message)> onError;
  std::function<void()> onLoaded;
  std::function<void()> onCached;
};

struct AdPlayListener {
  std::function<void(const std::string& ecpm)> onShow;
  std::function<void()> onError;
  std::function<void()> onComplete;
  std::function<void()> onSkip;
  std::function<void(bool valid, int type, const std::string& extra)> onReward;
  std::function<void()> onClose;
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
  void Start(const std::string& appId, std::function<void(bool, const std::string&)> done);
  // Loads one video of the kind for the slot; the listener hears after kLoadSeconds.
  void Load(AdKind kind, const std::string& slot, AdLoadListener listener);
  // Plays the loaded video of the kind; false when none is loaded. Using it drops it.
  bool Show(AdKind kind, AdPlayListener listener);
  bool Loaded(AdKind kind) const;
  bool Playing() const { return playing_; }

  void Advance(float seconds);

 private:
  struct Due {
    float at;
    std::function<void()> call;
  };
  void After(float seconds, std::function<void()> call);

  AdOutcome outcome_;
  float adSeconds_;
  float now_ = 0;
  bool started_ = false;
  bool loaded_[2] = {false, false};
  bool playing_ = false;
  std::vector<Due> due_;
};

}  // namespace platform
