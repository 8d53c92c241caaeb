// What a screen costs while the player looks at it: the real scenes run in the game's own frame
// loop for a fixed wall-clock time, drawing into an off-screen target, and the program prints the
// engine steps and the frames built per second and the CPU used, at the preface, the hub and the
// in-life view with no popup open (all still), and while a story types itself out.
//
//   frame_cost [seconds=5] [--every-step] [--fps N]
//
// --every-step draws after every step, changed or not, as the loop did before it learnt to wait
// for a change; --fps sets the target frame rate instead of the one the scene sets. A second of
// the loop runs before the measured time, so the first frame of a still screen is not counted. Each screen runs in a child process with a fresh install, so none inherits
// another's state.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"
#include "ui/PopupControl.h"
#include "ui/UIManager.h"

extern char** environ;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kScreens[] = {"preface", "hub", "life", "story"};

// The frame loop's output with no window: frames go to a memory surface, input never comes.
class OffscreenOutput : public engine::ui::FrameLoop::Output {
 public:
  bool WaitEvents(std::vector<engine::ui::PointerEvent>&, double seconds) override {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return true;
  }
  bool TakeExposed() override { return false; }
  void PixelSize(int& w, int& h) const override {
    w = target_.Width();
    h = target_.Height();
  }
  void Present(const engine::ui::DrawList& list) override { target_.Draw(list); }

 private:
  engine::sdl::OffscreenTarget target_{720, 1280};
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Game time at full speed, headless, until done() holds; false when maxSeconds ran out.
template <class Done>
bool StepUntil(Done done, double maxSeconds) {
  auto& engine = engine::Engine::Instance();
  for (double t = 0; t < maxSeconds; t += kFrame) {
    if (done()) return true;
    engine.Step(kFrame);
  }
  return done();
}

void StepFor(double seconds) {
  StepUntil([] { return false; }, seconds);
}

bool Visible(std::string_view path) {
  const auto* o = engine::GameObject::Find(path);
  return o != nullptr && o->activeInHierarchy();
}

bool Click(std::string_view path) {
  const auto* o = engine::GameObject::Find(path);
  if (o == nullptr) return false;
  engine::ui::EventSystem::Click(*o);
  StepFor(kFrame);
  return true;
}

// The year's events cover the view with popups; each is closed as its close button does.
bool CloseStagePanels() {
  auto* stage = tess::StageManager::Instance();
  if (stage == nullptr) return false;
  return StepUntil(
      [stage] {
        if (stage->PopupControl && stage->PopupControl->IsShow()) stage->PopupControl->Close();
        if (stage->FlowControl && stage->FlowControl->IsShow()) stage->FlowControl->Close();
        return !tess::FormManager::Instance().CheckOpen();
      },
      60);
}

// Brings the game to the screen and lets it come to rest; false when it cannot get there.
bool Prepare(std::string_view screen) {
  if (screen == "hub") tess::data::DataManager::Instance().SpaceData().SetFirst(1);
  if (!engine::SceneManager::LoadScene("load")) return false;
  if (!StepUntil([] { return engine::SceneManager::ActiveSceneName() == "main" && tess::GameControl::Instance(); }, 30)) {
    return false;
  }
  StepFor(10);  // the preface's lines rise, the hub settles
  if (screen == "preface") return Visible("Canvas/StartPanel/Prefac/StartButton");
  if (screen == "hub") return Visible("Canvas/StartPanel/Space");
  if (!Click("Canvas/StartPanel/Prefac/StartButton") || !CloseStagePanels()) return false;
  StepFor(5);
  if (!Visible("Canvas/StagePanel/Vesk") || !CloseStagePanels()) return false;
  if (screen == "story") {
    // Longer than any run, so it is still typing when the time is up.
    std::string story;
    for (int i = 0; i < 60; ++i) story += "春风又绿江南岸，明月何时照我还。";
    auto* ui = tess::UIManager::Instance();
    if (ui == nullptr) return false;
    ui->ShowTextWrite(story, {});
  }
  return true;
}

int RunChild(std::string_view screen, double seconds, bool everyStep, int fps) {
  engine::Log::SetQuiet(true);
  auto& engine = engine::Engine::Instance();
  if (!Prepare(screen)) {
    std::fprintf(stderr, "%s: the game did not reach the screen\n", std::string(screen).c_str());
    return 1;
  }
  if (fps > 0) engine::ui::Screen::SetTargetFrameRate(fps);
  OffscreenOutput output;
  const auto runFor = [&](engine::ui::FrameLoop& loop, double wall) {
    loop.drawEveryStep = everyStep;
    const auto start = std::chrono::steady_clock::now();
    loop.Run(output, [&] { return std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(wall); });
  };
  engine::ui::FrameLoop warmUp;
  runFor(warmUp, 1);
  engine::ui::FrameLoop loop;
  const auto start = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds();
  runFor(loop, seconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double used = CpuSeconds() - cpu;
  std::printf("%-8s  target %3d fps  steps %6.1f/s  frames built %6.1f/s  cpu %5.1f %% of a core\n",
              std::string(screen).c_str(), engine::ui::Screen::targetFrameRate(),
              static_cast<double>(loop.steps()) / wall, static_cast<double>(loop.framesBuilt()) / wall,
              100 * used / wall);
  std::fflush(stdout);
  engine.Shutdown();
  return 0;
}

bool Spawn(const char* self, std::string_view screen, double seconds, bool everyStep, int fps) {
  const auto data = std::filesystem::temp_directory_path() /
                    ("tess-frame-cost-" + std::to_string(::getpid()) + "-" + std::string(screen));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  setenv("TESS_DATA_DIR", data.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> args{self, "--child", std::string(screen), std::to_string(seconds),
                                std::to_string(fps), everyStep ? "--every-step" : ""};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  const bool ok = posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) == 0 &&
                  waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::filesystem::remove_all(data);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 5 && args[0] == "--child") {
    return RunChild(args[1], std::atof(std::string(args[2]).c_str()), args[4] == "--every-step",
                    std::atoi(std::string(args[3]).c_str()));
  }
  double seconds = 5;
  bool everyStep = false;
  int fps = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--every-step") {
      everyStep = true;
    } else if (args[i] == "--fps" && i + 1 < args.size()) {
      fps = std::atoi(std::string(args[++i]).c_str());
    } else {
      seconds = std::atof(std::string(args[i]).c_str());
    }
  }
  if (seconds <= 0 || fps < 0) {
    std::fprintf(stderr, "usage: frame_cost [seconds=5] [--every-step] [--fps N]\n");
    return 2;
  }
  std::printf("%.0f s of wall-clock time per screen, %s\n", seconds,
              everyStep ? "a frame after every step" : "a frame only when the picture changed");
  std::fflush(stdout);
  bool ok = true;
  for (const char* screen : kScreens) ok = Spawn(argv[0], screen, seconds, everyStep, fps) && ok;
  return ok ? 0 : 1;
}
