/*
 * Connects a component to the engine: enabling and destruction go through Lifecycle, while
 * routines and delayed calls are kept in the shared engine state, filed under the component that
 * started them. A routine needs an active object to start; a delayed call needs only a component
 * that is not destroyed.
 */
#include "engine/Component.h"

#include "engine/ComponentRegistry.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
EngineState& State() { return Engine::Instance().state(); }
}  // namespace

RectTransform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes before Lifecycle is told, so isActiveAndEnabled already answers with the new
  // value during that call.
  enabled_ = enabled;
  Lifecycle::EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy() && !IsDestroyed();
}

const std::string& Component::typeName() const {
  static const std::string none;
  // typeid(*this) gives the derived type. A failed lookup leaves type_ null, so it is tried again
  // at the next call.
  if (type_ == nullptr) type_ = ComponentRegistry::Instance().Find(std::type_index(typeid(*this)));
  return type_ != nullptr ? type_->name : none;
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (IsDestroyed() || gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
    Log::Warning("routine not started: " + gameObject_->Path() + " is inactive");
    return {};
  }
  return State().routines.Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { State().routines.Stop(routine); }
void Component::StopAllCoroutines() { State().routines.StopAll(*this); }
bool Component::IsRunning(Coroutine routine) const { return State().routines.IsRunning(routine); }

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
  InvokeRepeating(std::move(name), seconds, 0, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
  if (IsDestroyed()) return;
  // The due time is absolute: at game time 10 a delay of 2.5 is stored as 12.5.
  State().invokes.Add(*this, std::move(name), Time::time() + delay, rate, std::move(fn));
}

void Component::CancelInvoke() { State().invokes.Cancel(*this, {}); }
void Component::CancelInvoke(std::string_view name) {
  // An empty name is how the overload above asks for every call, so it is dropped here instead of
  // cancelling them all.
  if (!name.empty()) State().invokes.Cancel(*this, name);
}
bool Component::IsInvoking() const { return State().invokes.Pending(*this, {}); }
bool Component::IsInvoking(std::string_view name) const {
  return !name.empty() && State().invokes.Pending(*this, name);
}

void Component::Destroy(Component* component) {
  if (component != nullptr) Lifecycle::Destroy(*component);
}

}  // namespace engine
