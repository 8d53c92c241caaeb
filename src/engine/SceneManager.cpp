#include "engine/SceneManager.h"

#include "engine/EngineState.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/LayoutBuilder.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
EngineState& State() { return Engine::Instance().state(); }
}  // namespace

namespace {

void Replace(EngineState& state, const Layout& layout, std::string name) {
  // The old scene goes first (OnDisable, OnDestroy), then the new one is built.
  auto old = std::move(state.active);
  state.active = std::make_unique<Scene>(std::move(name));
  for (GameObject* root : old->Roots()) GameObject::Destroy(root);
  LayoutBuilder::Build(layout, nullptr, state.active.get());
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
  const auto layout = Resources::LoadLayout("Scene/" + std::string(name));
  if (!layout) {
    Log::Error("scene \"" + std::string(name) + "\" not loaded");
    return false;
  }
  auto& state = State();
  if (state.loadingScene) {
    // A hook of the scene being swapped (an Awake that sends the player elsewhere) must not pull
    // the tree away from under the build; the new load follows right after it.
    state.deferredLoad = std::string(name);
    return true;
  }
  state.loadingScene = true;
  auto current = layout;
  std::string currentName(name);
  for (;;) {
    Replace(state, *current, currentName);
    if (state.deferredLoad.empty()) break;
    currentName = std::exchange(state.deferredLoad, {});
    current = Resources::LoadLayout("Scene/" + currentName);
    if (!current) break;  // checked when it was asked for; the cache keeps it
  }
  state.loadingScene = false;
  return true;
}

std::shared_ptr<const SceneManager::AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<AsyncLoad>();
  load->scene = std::string(name);
  State().pendingLoad = load;
  return load;
}

const std::string& SceneManager::ActiveSceneName() { return State().active->name(); }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  GameObject* root = object->root();
  auto& state = State();
  if (root->scene() == state.kept.get()) return;
  if (root->scene() == nullptr) {
    Log::Warning("DontDestroyOnLoad of " + root->Path() + ", which is in no scene");
    return;
  }
  auto owned = state.active->RemoveRoot(root);
  if (owned) state.kept->AddRoot(std::move(owned));
}

std::vector<GameObject*> SceneManager::RootObjects() {
  auto& state = State();
  auto roots = state.active->Roots();
  for (GameObject* kept : state.kept->Roots()) roots.push_back(kept);
  return roots;
}

}  // namespace engine
