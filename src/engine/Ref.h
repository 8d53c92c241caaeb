#pragma once
// A handle to a game object or component that knows when its target is gone. Layout fields of
// this type are bound by relative path when a layout is built (see FieldList.h).
//
//   engine::Ref<GameObject> text = ...;
//   if (!text) return;          // destroyed, or never set
//   text->SetActive(false);     // throws std::logic_error when gone; the engine logs it

#include <memory>
#include <stdexcept>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From a live object (one the engine owns).
  Ref(T* target) {
    if (target != nullptr) {
      ptr_ = std::static_pointer_cast<T>(std::shared_ptr<Object>(target->shared_from_this()));
      set_ = true;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or nullptr when it was destroyed or never set.
  T* Get() const {
    const auto locked = ptr_.lock();
    if (!locked || locked->IsDestroyed()) return nullptr;
    return locked.get();
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  void Reset() { ptr_.reset(); set_ = false; }
  // True when a target was set and has since been destroyed.
  bool IsGone() const { return set_ && Get() == nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T& Checked() const {
    T* target = Get();
    if (target == nullptr) throw std::logic_error("reference to a missing or destroyed object");
    return *target;
  }
  std::weak_ptr<T> ptr_;
  bool set_ = false;
};

}  // namespace engine
