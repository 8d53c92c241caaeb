#pragma once
// What an event handler needs of the queue it serves: records to take and give back, the
// pending queue and the handlers by event name.

#include <memory>
#include <string>

#include "flow/EventInfo.h"

namespace tess {

template <typename T>
class EventHandler;

template <typename T>
class IEventManager {
 public:
  virtual ~IEventManager() = default;

  virtual void Reset() = 0;
  virtual std::shared_ptr<EventInfo> AllocEvent() = 0;
  virtual void DelocEvent(std::shared_ptr<EventInfo> info) = 0;
  virtual void AppendEvent(std::shared_ptr<EventInfo> info) = 0;
  // The oldest pending record, nullptr when none is pending.
  virtual std::shared_ptr<EventInfo> RemoveEvent() = 0;
  virtual std::shared_ptr<EventHandler<T>> GetEventHandler(const std::string& name) const = 0;
  // Replaces an earlier handler of the same name.
  virtual void RegisterHandler(const std::string& name, std::shared_ptr<EventHandler<T>> handler) = 0;
  virtual void UnRegisterHandler(const std::string& name) = 0;
};

}  // namespace tess
