#pragma once
// The stage's event queue. Raised events wait in order; one pump task on the TaskService hands
// them to the handler registered under their name:
// - the first pending event goes out one frame after the pump starts;
// - events whose handlers show nothing go out one after another within the same step;
// - while a signed panel is shown the pump looks again every 0.1 s;
// - the pump ends 0.1 s after it finds the queue empty, unless an event came in meanwhile, and
//   the next raised event starts it again.
// An event whose name has no handler is logged and dropped.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/Routine.h"
#include "flow/EventHandler.h"
#include "flow/IEventManager.h"

namespace tess {

namespace data {
class VeskData;
}
class StageManager;
class Task;

class EventManager : public IEventManager<data::VeskData> {
 public:
  using Handler = EventHandler<data::VeskData>;
  // True while the queue must wait (a signed panel is shown).
  using HoldCheck = std::function<bool()>;

  explicit EventManager(StageManager* manager);
  ~EventManager() override;
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  // Reset, then every handler's Init in registration order.
  void Init();
  // Pending records go back to the pool, then every handler's Reset in registration order. A
  // handler's event in progress and the pump are left alone.
  void Reset() override;
  void Start();
  void Stop();

  std::shared_ptr<EventInfo> AllocEvent() override;
  void DelocEvent(std::shared_ptr<EventInfo> info) override;
  void AppendEvent(std::shared_ptr<EventInfo> info) override;
  std::shared_ptr<EventInfo> RemoveEvent() override;
  std::shared_ptr<Handler> GetEventHandler(const std::string& name) const override;
  void RegisterHandler(const std::string& name, std::shared_ptr<Handler> handler) override;
  void UnRegisterHandler(const std::string& name) override;

  // Replaces the signed-panel check (tests); an empty check never holds.
  void SetHoldCheck(HoldCheck check) { _hold_check = std::move(check); }

  StageManager* Stage() const { return _stage_manager; }
  bool Running() const;
  std::size_t PendingCount() const { return _use_event_queue.size(); }
  std::size_t FreeCount() const { return _free_event_queue.size(); }

 private:
  engine::Routine WorkThread();
  void WorkFinish(bool manual);
  bool Held() const { return _hold_check && _hold_check(); }
  // Hands the oldest pending record to its handler; true when the handler keeps it.
  bool Dispatch();

  std::shared_ptr<Task> _work_task;
  std::size_t _finish_id = 0;
  StageManager* _stage_manager;
  std::deque<std::shared_ptr<EventInfo>> _use_event_queue;
  std::deque<std::shared_ptr<EventInfo>> _free_event_queue;
  tsl::ordered_map<std::string, std::shared_ptr<Handler>> _handler_dict;
  HoldCheck _hold_check;
};

}  // namespace tess
