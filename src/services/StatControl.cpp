/*
 * Counts app starts and adds up play time. Awake loads both values and stores the raised counter,
 * Update adds frame time in memory, and OnDestroy writes the total.
 */
#include "services/StatControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

namespace tess {

ENGINE_COMPONENT(StatControl);

StatControl* StatControl::instance_ = nullptr;

void StatControl::Awake() {
  instance_ = this;
  auto& prefs = engine::Prefs::Instance();
  // A stored 4 becomes 5; a missing key gives 1. Saving at once counts the start however the run
  // ends.
  start_cnt_ = prefs.HasKey(kStartCntKey) ? prefs.GetInt(kStartCntKey) + 1 : 1;
  prefs.SetInt(kStartCntKey, start_cnt_);
  prefs.Save();
  play_time_ = prefs.HasKey(kPlayTimeKey) ? prefs.GetFloat(kPlayTimeKey) : 0;
}

void StatControl::Update() { play_time_ += engine::Time::deltaTime(); }

void StatControl::OnDestroy() {
  auto& prefs = engine::Prefs::Instance();
  prefs.SetFloat(kPlayTimeKey, play_time_);
  prefs.Save();
  // A newer counter may have taken the slot already, and it must stay registered.
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace tess
