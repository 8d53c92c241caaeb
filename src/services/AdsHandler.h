#pragma once
// The advert service: full-screen ("insert") and rewarded adverts by slot id.

#include <string>

#include "services/AdvertCode.h"
#include "services/ServHandler.h"

namespace tess {

class AdsHandler : public ServHandler {
 public:
  void Call() override { Back(); }

  virtual bool CanInsert() = 0;
  virtual bool CanReward() = 0;
  virtual bool ShowInsert(AdCallback call) = 0;
  virtual bool ShowReward(AdCallback call) = 0;

  // Reports the outcome of the advert being shown, once.
  void DoShowback(AdvertCode code);

 protected:
  AdCallback ad_call_;
  std::string insert_id_;
  std::string reward_id_;
};

}  // namespace tess
