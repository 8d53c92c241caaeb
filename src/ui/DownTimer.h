#pragma once
// A one-second countdown in memory: the update call at 0, 1, ..., total - 1 seconds, the finish
// call after total seconds. It ends with its object's activity, like every routine.

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace tess {

class DownTimer : public engine::Component {
 public:
  using Call = std::function<void()>;

  // False when total_time <= 0 or a count is running.
  bool StartTimer(int total_time, Call update_call, Call finish_call);
  // Ends a running count without the finish call.
  void StopTimer();
  int RestTime() const { return _total_time - _curr_time; }
  bool Running() const;
  void Reset();
  void DoUpdate() const;
  void DoFinish() const;

 protected:
  void Awake() override { Reset(); }

 private:
  engine::Routine Count();

  int _total_time = -1;
  int _curr_time = 0;
  Call _update_call;
  Call _finish_call;
  engine::Coroutine _routine{};
};

}  // namespace tess
