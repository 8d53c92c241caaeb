/*
 * Decides when component hooks run and keeps activeInHierarchy_ in step with the object flags.
 * Refresh walks a subtree and hands its components to Enable or Disable; Enable queues them for
 * RunStarts, and RunUpdates calls those that are enabled and started. Hooks may change the tree
 * while it is being walked, so lists are copied and state is checked again along the way.
 */
#include "engine/Lifecycle.h"

#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/EngineState.h"
#include "engine/ErrorGuard.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

EngineState& State() { return Engine::Instance().state(); }

template <class Hook>
void Call(Component& c, const char* hookName, Hook hook) {
  Guarded(hook, [&] {
    const std::string type = c.typeName().empty() ? std::string("component") : c.typeName();
    return std::string(hookName) + " of " + type + " on " + c.gameObject().Path();
  });
}

// The copy holds shared pointers, so a hook can add or remove items without upsetting the loop or
// freeing the one in use.
template <class T>
std::vector<std::shared_ptr<T>> Snapshot(const std::vector<std::shared_ptr<T>>& items) {
  return items;
}

}  // namespace

bool Lifecycle::ParentActive(const GameObject& object) {
  if (object.parent_ != nullptr) return object.parent_->activeInHierarchy_;
  return object.scene_ != nullptr;
}

void Lifecycle::Refresh(GameObject& object, bool parentActive) {
  const bool now = object.activeSelf_ && parentActive && !object.destroyed_;
  // The children follow this flag, so if it stays the same the whole subtree is left alone.
  if (now == object.activeInHierarchy_) return;
  // Set before the hooks run: a component added by a hook is missing from the snapshot, but
  // ComponentAdded then sees an active object and enables it.
  object.activeInHierarchy_ = now;
  const auto keep = object.shared_from_this();
  for (const auto& c : Snapshot(object.components_)) {
    if (object.activeInHierarchy_ != now) return;  // a hook flipped it; that call did the rest
    if (c->destroyed_) continue;
    if (now) {
      Enable(*c);
    } else {
      Disable(*c, true);
    }
  }
  for (const auto& child : Snapshot(object.children_)) {
    if (object.activeInHierarchy_ != now) return;
    if (child->parent_ == &object) Refresh(*child, now);
  }
}

void Lifecycle::Enable(Component& c) {
  const auto keep = c.shared_from_this();
  if (!c.awoken_) {
    // Marked first so that a nested call cannot run Awake twice. Awake also runs for a disabled
    // component.
    c.awoken_ = true;
    Call(c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have disabled or destroyed the component, deactivated its object, or enabled it
  // through a nested call, so the state is tested afresh.
  if (c.enabled_ && !c.enabledState_ && !c.destroyed_ && c.gameObject_->activeInHierarchy_) {
    c.enabledState_ = true;
    Engine::MarkCanvasChanged();
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      State().startQueue.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
    }
  }
}

// Deactivating or destroying stops the routines as well; clearing the enabled flag leaves them
// running.
void Lifecycle::Disable(Component& c, bool stopRoutines) {
  if (c.enabledState_) {
    c.enabledState_ = false;
    Engine::MarkCanvasChanged();
    Call(c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (stopRoutines) State().routines.StopAll(c);
}

void Lifecycle::ComponentAdded(Component& c) {
  if (c.gameObject_->activeInHierarchy_) Enable(c);
}

void Lifecycle::EnabledChanged(Component& c) {
  if (!c.gameObject_->activeInHierarchy_ || c.destroyed_) return;
  if (c.enabled_) {
    Enable(c);
  } else {
    Disable(c, false);
  }
}

void Lifecycle::DestroyHooks(Component& c) {
  Disable(c, true);
  if (c.awoken_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
  c.destroyed_ = true;
  auto& state = State();
  // OnDestroy may have started routines, so they are stopped a second time. The empty name cancels
  // all delayed calls of the component.
  state.routines.StopAll(c);
  state.invokes.Cancel(c, {});
}

void Lifecycle::DestroyTree(GameObject& object) {
  object.destroyed_ = true;
  object.activeInHierarchy_ = false;
  for (const auto& c : Snapshot(object.components_)) {
    if (!c->destroyed_) DestroyHooks(*c);
  }
  for (const auto& child : Snapshot(object.children_)) DestroyTree(*child);
}

void Lifecycle::Detach(GameObject& object) {
  auto& state = State();
  if (object.parent_ != nullptr) {
    auto& siblings = object.parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& s) { return s.get() == &object; });
    if (it != siblings.end()) siblings.erase(it);
    object.parent_ = nullptr;
  } else if (object.scene_ != nullptr) {
    object.scene_->RemoveRoot(&object);
    object.scene_ = nullptr;
  }
  (void)state;
}

void Lifecycle::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Detach drops the owning pointer in the parent or scene. keep and then the graveyard hold the
  // object, so callers still on the stack can use it.
  auto keep = std::static_pointer_cast<GameObject>(object.shared_from_this());
  // OnDisable for the whole subtree first, then OnDestroy, as when a scene goes away.
  Refresh(object, false);
  DestroyTree(object);
  Detach(object);
  State().graveyard.push_back(std::move(keep));
}

void Lifecycle::Destroy(Component& c) {
  if (c.destroyed_) return;
  auto keep = c.shared_from_this();
  DestroyHooks(c);
  auto& list = c.gameObject_->components_;
  std::erase_if(list, [&](const auto& item) { return item.get() == &c; });
  State().graveyard.push_back(std::move(keep));
}

void Lifecycle::RunStarts() {
  auto& state = State();
  std::vector<std::weak_ptr<Component>> queue;
  // Components queued by a Start land in the emptied queue and wait for the next RunStarts.
  queue.swap(state.startQueue);
  for (const auto& weak : queue) {
    const auto c = weak.lock();
    if (!c || c->destroyed_) continue;
    // Cleared even if Start is put off, or Enable would not queue the component again.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again when enabled
    c->started_ = true;
    Call(*c, "Start", [&] { c->Start(); });
  }
}

void Lifecycle::CollectUpdating(GameObject& object, std::vector<Component*>& out) {
  if (!object.activeInHierarchy_) return;
  for (const auto& c : object.components_) {
    if (c->enabledState_ && c->started_) out.push_back(c.get());
  }
  for (const auto& child : object.children_) CollectUpdating(*child, out);
}

// The list is fixed before the first hook, so what becomes ready during this pass waits for the
// next. keep holds the components alive, and the test in the loop skips those destroyed or
// disabled meanwhile.
void Lifecycle::RunUpdates(bool late) {
  auto& state = State();
  std::vector<Component*> list;
  for (GameObject* root : state.active->Roots()) CollectUpdating(*root, list);
  for (GameObject* root : state.kept->Roots()) CollectUpdating(*root, list);
  std::vector<std::shared_ptr<Object>> keep;
  keep.reserve(list.size());
  for (Component* c : list) keep.push_back(c->shared_from_this());
  for (Component* c : list) {
    if (c->destroyed_ || !c->enabledState_) continue;
    if (late) {
      Call(*c, "LateUpdate", [&] { c->LateUpdate(); });
    } else {
      Call(*c, "Update", [&] { c->Update(); });
    }
  }
}

}  // namespace engine
