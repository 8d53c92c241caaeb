#pragma once
// Rewarded and full-screen adverts over the advertising SDK (on the desktop its stand-in). One
// video of each configured kind is kept loaded; a closed one is replaced at once. Every SDK
// call arrives on the main thread, since the SDK is advanced from this component's frame.
//
// The "ads" configuration may carry "local_config", the mediation vendor's configuration text
// handed to the SDK unread. The stand-in's outcome is "reward" unless the "ads" configuration's optional "mode" or the
// stored setting "SDK.AdsMode" (which wins) says "close", "error" or "nofill".

#include <memory>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "platform/AdvertStandIn.h"
#include "services/AdsHandler.h"

namespace tess {

class CsjUnAdsHandler : public AdsHandler {
 public:
  static constexpr const char* kModeKey = "SDK.AdsMode";
  // Where the privacy settings place the device, since reading its location is not allowed.
  static constexpr double kLatitude = 39.4;
  static constexpr double kLongitude = 115.7;

  void Init(const Record& args) override;
  bool CanInsert() override;
  bool CanReward() override;
  bool ShowInsert(AdCallback call) override;
  bool ShowReward(AdCallback call) override;

  int insert_load() const { return insert_load_; }
  int reward_load() const { return reward_load_; }
  platform::AdvertStandIn* sdk() const { return sdk_.get(); }
  engine::GameObject* screen() const { return screen_.Get(); }

 protected:
  virtual void InitSDK();
  void Update() override;

 private:
  void OnStarted(bool success, const std::string& message);
  platform::AdSlot Slot(platform::AdKind kind) const;
  static const char* DownloadText(platform::AdDownload event);
  void Load(platform::AdKind kind);
  void Show(platform::AdKind kind);
  int& State(platform::AdKind kind) { return kind == platform::AdKind::FullScreen ? insert_load_ : reward_load_; }
  bool Can(platform::AdKind kind);
  bool ShowKind(platform::AdKind kind, AdCallback call);
  std::string OnMain() const;

  int insert_load_ = -1;
  int reward_load_ = -1;
  std::thread::id MainThread;
  std::string local_config_;  // the mediation's own configuration text, "local_config" of "ads"
  std::unique_ptr<platform::AdvertStandIn> sdk_;
  engine::Ref<engine::GameObject> screen_;  // the simulated advert while one plays
};

}  // namespace tess
