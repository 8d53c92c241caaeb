#pragma once
// What one engine instance holds (engine internal). Members are declared so that routines and
// delayed calls go before the objects they belong to.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InvokeQueue.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

class Component;
class Object;

class EngineState {
 public:
  struct System {
    Engine::SystemId id = 0;
    Phase phase = Phase::Input;
    std::string name;
    std::function<void()> run;
  };

  // The clock.
  std::int64_t frame = 0;
  float delta = 0;
  double time = 0;

  std::vector<std::shared_ptr<Object>> graveyard;
  std::unique_ptr<Scene> active = std::make_unique<Scene>("");
  std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
  std::vector<std::weak_ptr<Component>> startQueue;
  std::vector<System> systems;
  Engine::SystemId nextSystem = 0;
  std::shared_ptr<SceneManager::AsyncLoad> pendingLoad;
  // A LoadScene asked for while a scene is being torn down or built waits until that is done.
  bool loadingScene = false;
  std::string deferredLoad;

  InvokeQueue invokes;
  RoutineRunner routines;
};

}  // namespace engine
