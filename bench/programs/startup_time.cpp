// Time from process start to the first frame of scene "main", headless: the program runs itself
// as a child that starts the game, notes the monotonic clock at the end of that frame and quits.
// The time counts from the spawn (exec, libraries, engine, both scenes); the shutdown after it is
// left out, since the player does not wait for it.
//
//   startup_time [runs]      default 21; each run is a fresh install, then as many returning runs

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "flow/GameControl.h"

extern char** environ;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMaxFrames = 600;
constexpr const char* kStampFile = "startup_stamp";

// The child: the game's own start-up, stepped at full speed until the controller of "main" ran.
int RunChild() {
  engine::Log::SetQuiet(true);
  auto& engine = engine::Engine::Instance();
  if (!engine::SceneManager::LoadScene("load")) return 1;
  int frames = 0;
  while (frames < kMaxFrames &&
         !(engine::SceneManager::ActiveSceneName() == "main" && tess::GameControl::Instance() != nullptr)) {
    engine.Step(kFrame);
    ++frames;
  }
  engine.Step(kFrame);  // the first frame of "main": the controller's start step
  const auto reached = std::chrono::steady_clock::now().time_since_epoch();
  std::ofstream(engine::DataFolder::Path() / kStampFile)
      << std::chrono::duration_cast<std::chrono::nanoseconds>(reached).count();
  engine.Shutdown();
  return frames < kMaxFrames ? 0 : 2;
}

double RunOnce(const char* self, const std::filesystem::path& data) {
  setenv("TESS_DATA_DIR", data.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char child_flag[] = "--child";
  std::string path = self;
  char* argv[] = {path.data(), child_flag, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  long long stamp = 0;
  if (!(std::ifstream(data / kStampFile) >> stamp)) return -1;
  const auto reached = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(stamp));
  return std::chrono::duration<double, std::milli>(reached - start).count();
}

void Report(std::string_view label, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-28s runs %2zu  median %7.1f ms  min %7.1f ms  max %7.1f ms  (goal < 300 ms)\n",
              std::string(label).c_str(), ms.size(), ms[ms.size() / 2], ms.front(), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--child") return RunChild();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const auto self = std::filesystem::canonical("/proc/self/exe");
  std::vector<double> fresh, returning;
  for (int i = 0; i < runs; ++i) {
    engine::TempDataFolder data;
    const double first = RunOnce(self.c_str(), data.path());
    const double again = RunOnce(self.c_str(), data.path());
    if (first < 0 || again < 0) {
      std::fprintf(stderr, "start-up run %d failed\n", i);
      return 1;
    }
    fresh.push_back(first);
    returning.push_back(again);
  }
  Report("first start (fresh install)", fresh);
  Report("returning player", returning);
  return 0;
}
