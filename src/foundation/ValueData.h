#pragma once
// ValueData<T>: an observable value. Update raises OnValueChange(old, new) when the value
// changes; setting Value directly raises nothing.

#include "foundation/NotifyEvent.h"

namespace tess {

template <typename T>
using ChangeEvent = NotifyEvent<T, T>;

template <typename T>
class ValueData {
 public:
  explicit ValueData(T value) : _value(value) {}
  virtual ~ValueData() = default;

  virtual T Value() const { return _value; }
  virtual void SetValue(T value) { _value = value; }

  virtual void Update(T value) {
    if (value == _value) return;
    const T old = _value;
    _value = value;
    DoChangeEvent(old, value);
  }

  // Drops every listener and sets the value without an event.
  void Reset(T value) {
    OnValueChange.Clear();
    SetValue(value);
  }

  ChangeEvent<T> OnValueChange;

 protected:
  void DoChangeEvent(T old, T now) {
    if (OnValueChange.HasListeners()) OnValueChange(old, now);
  }

  T _value;
};

}  // namespace tess
