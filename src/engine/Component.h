#pragma once
// The base of every behaviour on a game object.
//
// Hook order of one component:
//   Awake        once, inside the activation that first makes its object active in the
//                hierarchy (or at AddComponent on an already active object);
//   OnEnable     after Awake and at every later change to active-and-enabled;
//   Start        once, at the start phase of the first frame after it became active and enabled
//                (so after every Awake of a scene being loaded), before its first Update;
//   Update       every frame while active and enabled;
//   LateUpdate   every frame after every Update, routine and delayed call;
//   OnDisable    at every change to not active-and-enabled, and before OnDestroy;
//   OnDestroy    when it or its object is destroyed, when its scene unloads and when the app quits
//                (only for components that had their Awake).
// An exception thrown by a hook is logged with a stack trace and the engine goes on.
//
// A component type that layouts may name is registered in its .cpp with ENGINE_COMPONENT (see
// ComponentRegistry.h) and lists its layout fields in `static void Fields(FieldList<T>&)`.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class RectTransform;
struct ComponentType;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  RectTransform& transform() const;
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // The registered type name, "" for a type that was never registered.
  const std::string& typeName() const;

  // Routines (see Routine.h). Starting one on an inactive object logs a warning and does nothing.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();
  bool IsRunning(Coroutine routine) const;

  // Delayed calls by name: fn runs at the first frame whose game time reaches now + seconds.
  // They go on while the object is inactive and end when the component is destroyed.
  void Invoke(std::string name, float seconds, std::function<void()> fn);
  // Runs first after delay, then every rate seconds (rate <= 0: once).
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Removes this component from its object (OnDisable, OnDestroy at once).
  static void Destroy(Component* component);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class GameObject;
  friend class Engine;

  GameObject* gameObject_ = nullptr;
  mutable const ComponentType* type_ = nullptr;  // looked up on first use
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable was called and OnDisable not since
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine

#include "engine/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
