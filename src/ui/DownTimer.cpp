/*
 * Runs one count at a time as a coroutine that yields a second between steps. StartTimer stores
 * the callbacks and starts it; the count ends through StopTimer or by reaching the total, and both
 * go through Reset, after which RestTime is -1. With a total of 3 the update call sees RestTime 3,
 * 2 and 1, then the finish call runs.
 */
#include "ui/DownTimer.h"

#include <utility>

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(DownTimer);

// A handle can outlive its routine, so holding one is not enough and the engine is asked as well.
bool DownTimer::Running() const { return _routine && IsRunning(_routine); }

bool DownTimer::StartTimer(int total_time, Call update_call, Call finish_call) {
  if (total_time <= 0 || Running()) return false;
  _total_time = total_time;
  _curr_time = 0;
  _update_call = std::move(update_call);
  _finish_call = std::move(finish_call);
  _routine = StartCoroutine(Count());
  if (!_routine) Reset();  // an inactive object runs no routine
  return static_cast<bool>(_routine);
}

void DownTimer::StopTimer() {
  if (!Running()) return;
  StopCoroutine(_routine);
  Reset();
}

void DownTimer::Reset() {
  _total_time = -1;
  _curr_time = 0;
  _routine = {};
  _update_call = nullptr;
  _finish_call = nullptr;
}

void DownTimer::DoUpdate() const {
  if (_update_call) _update_call();
}

void DownTimer::DoFinish() const {
  if (_finish_call) _finish_call();
}

engine::Routine DownTimer::Count() {
  const engine::WaitForSeconds second{1.0f};
  DoUpdate();
  co_yield second;
  for (;;) {
    _curr_time += 1;
    if (_curr_time >= _total_time) {
      // Reset before the call, so the finish call may start the next count.
      const Call finish = std::move(_finish_call);
      Reset();
      if (finish) finish();
      co_return;
    }
    DoUpdate();
    co_yield second;
  }
}

}  // namespace tess
