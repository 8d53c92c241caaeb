/*
 * Owns the process-wide engine and drives its frames. Instance creates the engine on first use and
 * then runs the registered installers on it. Step advances the clock, carries out a pending load,
 * then runs systems and component hooks in a fixed order over the shared EngineState. Systems run
 * through Guarded, so one that throws is logged and the frame goes on.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/ErrorGuard.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {

std::unique_ptr<Engine>& Holder() {
  static std::unique_ptr<Engine> engine;
  return engine;
}

// A function-local static exists from its first use, so static SystemInstallers in other sources
// can register whatever the initialisation order.
std::vector<std::function<void(Engine&)>>& Installers() {
  static std::vector<std::function<void(Engine&)>> installers;
  return installers;
}

}  // namespace

Engine::Engine() : state_(std::make_unique<EngineState>()) {}

Engine::~Engine() {
  if (!shutDown_) Shutdown();
}

Engine& Engine::Instance() {
  auto& holder = Holder();
  if (!holder) {
    holder = std::make_unique<Engine>();
    // The holder is filled first, so an installer that calls Instance gets this engine.
    SystemInstaller::InstallAll(*holder);
  }
  return *holder;
}

void Engine::ResetInstance() {
  auto& holder = Holder();
  if (!holder) return;
  // Runs while the holder is still set, so hooks that call Instance reach this engine.
  holder->Shutdown();
  holder.reset();
}

void Engine::MarkCanvasChanged() {
  // The holder is null while an engine is being torn down: nothing will be drawn any more.
  if (auto& engine = Holder()) engine->canvasChanged_ = true;
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  auto& state = *state_;
  for (GameObject* root : state.active->Roots()) GameObject::Destroy(root);
  for (GameObject* root : state.kept->Roots()) GameObject::Destroy(root);
  Prefs::SaveIfOpen();
  state.graveyard.clear();
}

Engine::SystemId Engine::AddSystem(Phase phase, std::string name, std::function<void()> run) {
  auto& state = *state_;
  // The counter is raised before use, so ids start at 1.
  const SystemId id = ++state.nextSystem;
  state.systems.push_back(EngineState::System{id, phase, std::move(name), std::move(run)});
  return id;
}

void Engine::RemoveSystem(SystemId id) {
  // Cleared rather than erased, so removing one while systems run is safe.
  for (auto& s : state_->systems) {
    if (s.id == id) s.run = nullptr;
  }
}

namespace {

void RunPhase(EngineState& state, Phase phase) {
  // Indexed because a running system may add others, and push_back can move the vector.
  for (std::size_t i = 0; i < state.systems.size(); ++i) {
    if (state.systems[i].phase != phase || !state.systems[i].run) continue;
    // A copy, so a system that removes itself does not destroy the callable being run.
    const auto run = state.systems[i].run;
    Guarded(run, [&] { return "system " + state.systems[i].name; });
  }
}

}  // namespace

void Engine::Step(double seconds) {
  auto& state = *state_;
  state.frame += 1;
  state.delta = static_cast<float>(seconds);
  state.time += seconds;

  // Moving the pointer out empties the slot, so a request stored during this load waits for the
  // next Step.
  if (auto load = std::move(state.pendingLoad)) {
    SceneManager::LoadScene(load->scene);
    load->isDone = true;
  }
  RunPhase(state, Phase::Input);
  Lifecycle::RunStarts();
  Lifecycle::RunUpdates(false);
  state.routines.StepAll();
  state.invokes.RunDue();
  Lifecycle::RunUpdates(true);
  RunPhase(state, Phase::Animation);
  RunPhase(state, Phase::Layout);
  RunPhase(state, Phase::Render);
  RunPhase(state, Phase::EndOfFrame);
  std::erase_if(state.systems, [](const auto& s) { return !s.run; });
  state.graveyard.clear();
}

SystemInstaller::SystemInstaller(std::function<void(Engine&)> install) {
  Installers().push_back(std::move(install));
}

void SystemInstaller::InstallAll(Engine& engine) {
  for (const auto& install : Installers()) install(engine);
}

}  // namespace engine
