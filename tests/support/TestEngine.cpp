/*
 * Gives each test clean engine singletons and lets it move time by hand. They are process-wide, so
 * they are reset both when a TestEngine is made and when it goes. The waiting helpers advance the
 * engine through Step.
 */
#include "support/TestEngine.h"

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

#include <chrono>
#include <thread>

namespace {

// Leaves the data folder and resource root alone, which lets Restart act as a relaunch on the same
// files.
void ResetAll() {
  engine::Engine::ResetInstance();
  engine::Prefs::ResetInstance();
  engine::Log::ResetForTests();
  engine::Resources::ClearCache();
}

}  // namespace

TestEngine::TestEngine(std::filesystem::path assets) {
  ResetAll();
  engine::Resources::SetRoot(assets);
}

TestEngine::~TestEngine() {
  ResetAll();
  engine::Resources::SetRoot({});
}

void TestEngine::Restart() { ResetAll(); }

void TestEngine::Step(double seconds) { engine::Engine::Instance().Step(seconds); }

void TestEngine::StepFrames(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

// A limit of 1.0 with 0.5 steps runs three frames (at 0, 0.5 and 1.0), then checks once more. The
// step must be above zero, or the limit is never reached.
bool TestEngine::StepUntil(const std::function<bool()>& done, double maxSeconds, double seconds) {
  for (double spent = 0; spent <= maxSeconds; spent += seconds) {
    if (done()) return true;
    Step(seconds);
  }
  return done();
}

bool TestEngine::StepUntilReal(const std::function<bool()>& done, double wallSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  // done() is asked before the deadline, so a late success still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TestEngine::LoadScene(std::string_view name) { return engine::SceneManager::LoadScene(name); }

std::string TestEngine::ActiveScene() const { return engine::SceneManager::ActiveSceneName(); }

engine::GameObject* TestEngine::Find(std::string_view path) const {
  return engine::GameObject::Find(path, true);
}

std::filesystem::path TestEngine::Fixtures() { return std::filesystem::path(TESS_TEST_DIR) / "fixtures"; }

std::filesystem::path TestEngine::TempDir(std::string_view name) {
  const auto dir = dataDir() / "tmp" / std::string(name);
  std::filesystem::create_directories(dir);
  return dir;
}
