#include "engine/ui/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

Clock::duration StepPeriod() {
  const int fps = Screen::targetFrameRate() > 0 ? Screen::targetFrameRate() : 60;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}
}  // namespace

void FrameLoop::Run(Output& output, const std::function<bool()>& stop, const std::function<void()>& afterStep) {
  Engine& engine = Engine::Instance();
  auto last = Clock::now();
  auto next = last;
  while (!engine.quitRequested() && !(stop && stop())) {
    // Input that arrives early waits for the step, so the engine keeps its frame rate.
    events_.clear();
    bool open = true;
    for (auto now = Clock::now(); open && now < next; now = Clock::now()) {
      open = output.WaitEvents(events_, Seconds(next - now));
    }
    if (open && events_.empty()) open = output.WaitEvents(events_, 0);
    if (!open) return;
    for (const auto& e : events_) EventSystem::Push(e);
    int w = 0, h = 0;
    output.PixelSize(w, h);
    Screen::SetSize(w, h);

    const auto now = Clock::now();
    // A long stall (a dragged window) counts as one slow frame, not a jump in game time.
    engine.Step(std::min(0.1, Seconds(now - last)));
    last = now;
    ++steps_;
    if (afterStep) afterStep();

    const bool exposed = output.TakeExposed();
    if (engine.TakeCanvasChanged() || exposed || !events_.empty() || drawEveryStep) {
      CanvasRenderer::Build(frame_);
      output.Present(frame_);
      ++frames_;
    }
    // After a stall the next step comes one period on, rather than a burst to catch up.
    next = std::max(next + StepPeriod(), Clock::now() - StepPeriod() / 2);
  }
}

}  // namespace engine::ui
