/*
 * Creates the toolkit state of an engine and hooks it into three phases of the frame. The phase
 * callbacks share ownership of the state, while g_current merely points at it and is cleared by
 * the destructor.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/sdl/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tweens.h"

namespace engine::ui {

namespace {
UiSystem* g_current = nullptr;

const SystemInstaller kInstaller{[](Engine& engine) { UiSystem::Install(engine); }};
}  // namespace

UiSystem& UiSystem::Get() {
  if (g_current == nullptr) Engine::Instance();
  return *g_current;
}

UiSystem* UiSystem::Current() { return g_current; }

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() {
  // A newer engine may already have installed its own system; the older one must not clear that
  // pointer.
  if (g_current == this) g_current = nullptr;
}

void UiSystem::Install(Engine& engine) {
  auto system = std::make_shared<UiSystem>();
  g_current = system.get();
  engine.AddSystem(Phase::Input, "ui input", [system] {
    sdl::Audio::PollIfOpen();
    EventSystem::Process();
  });
  engine.AddSystem(Phase::Animation, "ui tweens", [system] { Tweens::Step(Time::deltaTime()); });
  engine.AddSystem(Phase::Layout, "ui layout", [system] { system->RunLayout(); });
}

void UiSystem::RunLayout() {
  // Root canvases are fitted first, since layouts depend on their size, and scroll views come
  // last, once content is laid out.
  for (GameObject* root : SceneManager::RootObjects()) {
    if (!root->activeInHierarchy()) continue;
    if (auto* canvas = root->GetComponent<Canvas>()) canvas->FitRoot();
  }
  LayoutRebuilder::RunPending();
  std::erase_if(scroll_rects, [](const Ref<ScrollRect>& s) { return !s; });
  // Iterates over a copy so that AfterLayout may change the list.
  const auto copy = scroll_rects;
  for (const auto& s : copy) {
    if (ScrollRect* rect = s.Get(); rect != nullptr && rect->isActiveAndEnabled()) rect->AfterLayout();
  }
}

}  // namespace engine::ui
