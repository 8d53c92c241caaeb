// The game: builds scene "load" and runs the frame loop until the app quits.
//   --frames N   runs N frames and quits (tests, CI)

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "app/Version.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

struct Options {
  long frames = -1;  // -1: until quit
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      options.frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || options.frames < 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    engine::Log::Error("usage: game [--frames N]");
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine::Log::Info(std::string(app::ProductName()) + " " + app::AppVersion());

  auto& engine = engine::Engine::Instance();
  if (!engine::SceneManager::LoadScene("load")) return 1;

  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto last = Clock::now();
  for (long frame = 0; !g_stop && !engine.quitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
    const auto now = Clock::now();
    // A counted run steps fixed frames at full speed; a live run follows the wall clock.
    const double dt = options.frames >= 0 ? 1.0 / 60 : std::chrono::duration<double>(now - last).count();
    last = now;
    engine.Step(dt);
    if (options.frames < 0) std::this_thread::sleep_until(now + kFrame);
  }
  engine.Shutdown();
  return 0;
}
