#pragma once
// The app's start counter and play time, kept in the settings store ("Quenor.StartCnt",
// "Quenor.PlayTime"). It counts each creation, so it belongs on an object made once per start.

#include "engine/Component.h"

namespace tess {

class StatControl : public engine::Component {
 public:
  static constexpr const char* kStartCntKey = "Quenor.StartCnt";
  static constexpr const char* kPlayTimeKey = "Quenor.PlayTime";

  // The live counter, nullptr when none exists.
  static StatControl* Instance() { return instance_; }

  int StartCnt() const { return start_cnt_; }
  float PlayTime() const { return play_time_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static StatControl* instance_;

  int start_cnt_ = 1;
  float play_time_ = 0;
};

}  // namespace tess
