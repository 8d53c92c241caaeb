/*
 * Imitates an advert SDK on a clock of its own. Load and Show queue delayed calls, and nothing
 * queued runs until Advance moves the clock past their time. The expected order is Start, Load,
 * Advance, then Show, which uses up the loaded advert. Loading is tracked per kind, but only one
 * advert plays at a time.
 */
#include "platform/AdvertStandIn.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <utility>

namespace platform {

namespace {

std::size_t Index(AdKind kind) { return kind == AdKind::FullScreen ? 0 : 1; }

}  // namespace

std::optional<AdOutcome> AdvertStandIn::ParseOutcome(std::string_view text) {
  std::string lower(text);
  // The unsigned char matters: tolower is undefined for the negative values a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "reward") return AdOutcome::Reward;
  if (lower == "close") return AdOutcome::Close;
  if (lower == "error") return AdOutcome::Error;
  if (lower == "nofill") return AdOutcome::NoFill;
  return std::nullopt;
}

AdvertStandIn::AdvertStandIn(AdOutcome outcome, float adSeconds) : outcome_(outcome), adSeconds_(adSeconds) {}

void AdvertStandIn::After(float seconds, std::function<void()> call) {
  due_.push_back({now_ + seconds, std::move(call)});
}

void AdvertStandIn::Start(const AdSdkConfig& config, std::function<void(bool, const std::string&)> done) {
  config_ = config;
  const bool ok = !config.appId.empty();
  // Without an application id this stays false, and loads requested afterwards end in the no-fill
  // error.
  started_ = ok;
  // Nothing to set up on a desktop, so it answers at once.
  if (done) done(ok, ok ? "desktop stand-in" : "no application id");
}

void AdvertStandIn::Load(AdKind kind, const AdSlot& slot, AdLoadListener listener) {
  const std::size_t index = Index(kind);
  // Cleared at once, so an advert loaded earlier cannot be shown while the new load is pending.
  loaded_[index] = false;
  slots_[index] = slot;
  // Shared between the queued call and loads_, so RaiseCached can still reach the listener after
  // the load has finished.
  auto shared = std::make_shared<AdLoadListener>(std::move(listener));
  loads_[index] = shared;
  // Settled at the time of the request; a Start that comes later does not rescue a pending load.
  const bool fill = started_ && !slot.slotId.empty() && outcome_ != AdOutcome::NoFill;
  After(kLoadSeconds, [this, index, fill, shared] {
    if (!fill) {
      if (shared->onError) shared->onError(kNoFillCode, "no advert to fill the slot");
      return;
    }
    loaded_[index] = true;
    if (shared->onLoaded) shared->onLoaded();
    if (shared->onCached) shared->onCached(true);
  });
}

bool AdvertStandIn::Loaded(AdKind kind) const { return loaded_[Index(kind)]; }

bool AdvertStandIn::Show(AdKind kind, AdShowListeners listeners) {
  const std::size_t index = Index(kind);
  if (!loaded_[index] || playing_) return false;
  loaded_[index] = false;
  playing_ = true;
  showing_ = std::make_shared<AdShowListeners>(std::move(listeners));
  // Points at the play part but keeps the whole listener set alive, so the queued calls still work
  // after showing_ is reset.
  auto shared = std::shared_ptr<AdPlayListener>(showing_, &showing_->play);
  After(0, [shared] {
    if (shared->onShow) shared->onShow("0.00");
  });
  const AdOutcome outcome = outcome_;
  // With adSeconds_ at 30, a reward ends at 30 seconds and other outcomes at 15.
  const float end = outcome == AdOutcome::Reward ? adSeconds_ : adSeconds_ / 2;
  After(end, [this, shared, kind, outcome] {
    if (outcome == AdOutcome::Error && shared->onError) shared->onError();
    if (outcome == AdOutcome::Close && shared->onSkip) shared->onSkip();
    if (outcome == AdOutcome::Reward) {
      if (shared->onComplete) shared->onComplete();
      if (kind == AdKind::Rewarded && shared->onReward) shared->onReward(true, 0, "");
    }
    // Reset before onClose, so a handler can load or show the next advert straight away.
    playing_ = false;
    showing_.reset();
    if (shared->onClose) shared->onClose();
  });
  return true;
}

const AdSlot& AdvertStandIn::slot(AdKind kind) const { return slots_[Index(kind)]; }

// Repeats the cached call on the latest load's listener, whether or not an advert is loaded.
void AdvertStandIn::RaiseCached(AdKind kind, bool withVideo) {
  const auto& load = loads_[Index(kind)];
  if (load && load->onCached) load->onCached(withVideo);
}

// The result tells whether an advert is showing, not whether a handler was set.
bool AdvertStandIn::RaiseBarClick() {
  if (!showing_) return false;
  if (showing_->play.onBarClick) showing_->play.onBarClick();
  return true;
}

bool AdvertStandIn::RaiseAdEvent(int code, const AdPairs& map) {
  if (!showing_) return false;
  if (showing_->interaction.onAdEvent) showing_->interaction.onAdEvent(code, map);
  return true;
}

bool AdvertStandIn::RaiseDownload(AdDownload event) {
  if (!showing_) return false;
  if (showing_->download.onEvent) showing_->download.onEvent(event);
  return true;
}

void AdvertStandIn::Advance(float seconds) {
  now_ += seconds;
  // A call may queue more (a close starts the next load): take the due ones first.
  std::vector<Due> ready;
  // Calls due exactly now are taken as well. The stable partition keeps the order in which they
  // were queued, so in one long step onShow still comes before the close.
  auto split = std::stable_partition(due_.begin(), due_.end(), [this](const Due& d) { return d.at > now_; });
  std::move(split, due_.end(), std::back_inserter(ready));
  due_.erase(split, due_.end());
  // Calls queued from here wait for the next Advance, even with a delay of 0.
  for (auto& due : ready) due.call();
}

}  // namespace platform
