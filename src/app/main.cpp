// The game: builds scene "load" and runs the frame loop until the app quits.
//   --frames N         runs N frames off screen (no window) and quits (tests, CI)
//   --screenshot FILE  writes the last frame as PNG at the canvas resolution

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Version.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/sdl/Window.h"
#include "engine/ui/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Snapshot.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

struct Options {
  long frames = -1;  // -1: until quit, in a window
  std::string screenshot;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      options.frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || options.frames < 0) return false;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// Fixed frames at full speed, with no window and no display.
void RunCounted(engine::Engine& engine, long frames) {
  for (long frame = 0; !g_stop && !engine.quitRequested() && frame < frames; ++frame) engine.Step(1.0 / 60);
}

// The window: input in, a frame out only when the picture changed, asleep in between.
bool RunWindow() {
  engine::sdl::Window window;
  if (!window.IsOpen()) return false;
  engine::ui::FrameLoop loop;
  loop.Run(window, [] { return g_stop != 0; },
           [&] { window.KeepAwake(engine::ui::Screen::keepAwake()); });
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    engine::Log::Error("usage: game [--frames N] [--screenshot FILE]");
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine::Log::Info(std::string(app::ProductName()) + " " + app::AppVersion());

  auto& engine = engine::Engine::Instance();
  if (!engine::SceneManager::LoadScene("load")) return 1;

  bool ok = true;
  if (options.frames >= 0) {
    RunCounted(engine, options.frames);
  } else {
    ok = RunWindow();
  }
  if (!options.screenshot.empty()) ok = engine::ui::Snapshot::SavePng(options.screenshot) && ok;
  engine.Shutdown();
  return ok ? 0 : 1;
}
