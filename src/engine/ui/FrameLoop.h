#pragma once
// The frame loop of a front end: steps the engine at the target frame rate, so timers, routines
// and tweens keep their times, but builds and presents a frame only when the canvas changed,
// input arrived or the output was uncovered or resized. Between steps it sleeps in the output's
// wait for input, so a still screen costs next to nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class FrameLoop {
 public:
  // Where frames go and input comes from: the window, or an off-screen target in a benchmark.
  class Output {
   public:
    virtual ~Output() = default;
    // Waits up to seconds for input and appends what arrived, in canvas units; false once the
    // player closed the output.
    virtual bool WaitEvents(std::vector<PointerEvent>& out, double seconds) = 0;
    // Whether the output was resized or uncovered since the last call.
    virtual bool TakeExposed() = 0;
    virtual void PixelSize(int& w, int& h) const = 0;
    virtual void Present(const DrawList& list) = 0;
  };

  // Runs until the engine quits, the output closes or stop() holds; afterStep runs after each
  // engine step, before a frame is drawn.
  void Run(Output& output, const std::function<bool()>& stop, const std::function<void()>& afterStep = {});

  // Draws after every step, changed or not (the loop as it was, for comparison).
  bool drawEveryStep = false;

  std::int64_t steps() const { return steps_; }
  std::int64_t framesBuilt() const { return frames_; }

 private:
  DrawList frame_;
  std::vector<PointerEvent> events_;
  std::int64_t steps_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace engine::ui
