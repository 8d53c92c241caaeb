/*
 * Covers the stages of a rewarded advert. Click starts it, the caller's callback passes the
 * outcome to Back, and after granting the reward the caller reports it through Shown.
 */
#include "flow/AdvertOption.h"

#include <string>
#include <utility>

#include "config/LanguageTool.h"
#include "services/ChnlControl.h"
#include "ui/UIManager.h"

namespace tess {

void AdvertOption::Toast(const char* key) { UIManager::Toast(LanguageTool::Get(key)); }

bool AdvertOption::Back(AdvertCode code) {
  if (code == AdvertCode::Reward) return true;
  Toast("AdvertError2");
  return false;
}

void AdvertOption::Click(int n, AdCallback back) {
  auto* channel = ChnlControl::Instance();
  if (channel != nullptr) channel->AppendStat("AdClick" + std::to_string(n), 1);
  // On this path the callback is dropped without being called, so callers must not wait for it.
  if (channel == nullptr || !channel->CanReward()) {
    Toast("AdvertError1");
    return;
  }
  channel->ShowReward(std::move(back));
}

void AdvertOption::Shown(int n) {
  if (auto* channel = ChnlControl::Instance()) channel->AppendStat("AdShow" + std::to_string(n), 1);
}

}  // namespace tess
