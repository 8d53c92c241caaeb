/*
 * Declares the lookup, registration and removal of triggers under a string name; they are held
 * through shared pointers, so a caller can keep using one after it is unregistered.
 */
#pragma once
// The triggers of a producer by name.

#include <memory>
#include <string>

#include "flow/EventTrigger.h"

namespace tess {

template <typename T>
class IEventProducer {
 public:
  virtual ~IEventProducer() = default;

  virtual void Reset() = 0;
  virtual std::shared_ptr<EventTrigger<T>> GetEventTrigger(const std::string& name) const = 0;
  virtual void RegisterTrigger(const std::string& name, std::shared_ptr<EventTrigger<T>> trigger) = 0;
  virtual void UnRegisterTrigger(const std::string& name) = 0;
};

}  // namespace tess
