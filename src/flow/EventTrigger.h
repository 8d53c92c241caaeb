#pragma once
// The base of an event trigger, generic over the object it works on. The stage registers none;
// the seam stays for producers that raise events of their own.

#include "flow/IEventManager.h"

namespace tess {

template <typename T>
class EventTrigger {
 public:
  EventTrigger(IEventManager<T>& manager, T& main) : _main_info(&main), _event_mgr(&manager) {}
  virtual ~EventTrigger() = default;
  EventTrigger(const EventTrigger&) = delete;
  EventTrigger& operator=(const EventTrigger&) = delete;

  void Init() { OnInit(); }
  void Work() { OnWork(); }
  void Reset() { OnReset(); }

 protected:
  virtual void OnInit() {}
  virtual void OnWork() = 0;
  virtual void OnReset() {}

  T* _main_info;
  IEventManager<T>* _event_mgr;
};

}  // namespace tess
