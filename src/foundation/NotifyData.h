#pragma once
// NotifyData: the base of observable objects; raises a notification only when it has listeners.

#include "foundation/NotifyEvent.h"

namespace tess {

class NotifyData {
 public:
  virtual ~NotifyData() = default;

 protected:
  NotifyData() = default;
  NotifyData(const NotifyData&) = default;
  NotifyData& operator=(const NotifyData&) = default;

  template <typename A>
  static void DoNotifyEvent(const NotifyEvent<A>& event, A a) {
    if (event.HasListeners()) event(a);
  }
  template <typename A, typename B>
  static void DoNotifyEvent(const NotifyEvent<A, B>& event, A a, B b) {
    if (event.HasListeners()) event(a, b);
  }
  template <typename A, typename B, typename C>
  static void DoNotifyEvent(const NotifyEvent<A, B, C>& event, A a, B b, C c) {
    if (event.HasListeners()) event(a, b, c);
  }
};

}  // namespace tess
