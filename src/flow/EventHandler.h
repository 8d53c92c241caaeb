#pragma once
// The base of a handler of named game events, generic over the object it works on. Handle keeps
// the record while OnHandle shows something (until Finish), and gives it back at once otherwise.
// An exception from OnHandle never leaves Handle: it is reported as two "error" statistics, the
// stack of its throw and its message, what the handler opened for the event is closed
// (OnFailed), and the queue goes on.

#include <exception>
#include <memory>
#include <utility>

#include "flow/EventInfo.h"
#include "flow/IEventManager.h"

namespace tess {

// Sends the two "error" statistics of a failed handler or year turn.
void ReportEventError(const std::exception& error);

template <typename T>
class EventHandler {
 public:
  EventHandler(IEventManager<T>& manager, T& main) : _main_info(&main), _event_mgr(&manager) {}
  virtual ~EventHandler() = default;
  EventHandler(const EventHandler&) = delete;
  EventHandler& operator=(const EventHandler&) = delete;

  void Init() { OnInit(); }
  void Reset() { OnReset(); }

  // True when the handler keeps the record until its Finish.
  bool Handle(std::shared_ptr<EventInfo> info) {
    if (!info) return false;
    try {
      _event_info = info;
      if (OnHandle()) return true;
      _event_mgr->DelocEvent(std::move(info));
      _event_info = nullptr;
    } catch (const std::exception& error) {
      ReportEventError(error);
      // The record is dropped; nothing closed below may end it a second time.
      _event_info = nullptr;
      OnFailed();
    }
    return false;
  }

  // Ends the event in progress and gives its record back; nothing when none is in progress.
  virtual void Finish() { FinishEvent(); }

  const std::shared_ptr<EventInfo>& EventInProgress() const { return _event_info; }

 protected:
  virtual void OnInit() {}
  virtual void OnReset() {}
  virtual bool OnHandle() = 0;
  virtual void OnFinish() = 0;
  // After OnHandle failed: a panel it left open would hold the queue with no way out.
  virtual void OnFailed() {}

  // The base Finish, for subclasses that override Finish.
  void FinishEvent() {
    if (!_event_info) return;
    OnFinish();
    auto info = std::move(_event_info);
    _event_info = nullptr;
    _event_mgr->DelocEvent(std::move(info));
  }

  T* _main_info;
  std::shared_ptr<EventInfo> _event_info;
  IEventManager<T>* _event_mgr;
};

}  // namespace tess
