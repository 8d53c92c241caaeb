/*
 * Keeps triggers by name and passes Init and Reset on in registration order.
 */
#include "flow/EventProducer.h"

#include <utility>

namespace tess {

void EventProducer::Init() {
  Reset();
  for (const auto& [name, trigger] : _trigger_dict) trigger->Init();
}

void EventProducer::Reset() {
  for (const auto& [name, trigger] : _trigger_dict) trigger->Reset();
}

std::shared_ptr<EventProducer::Trigger> EventProducer::GetEventTrigger(const std::string& name) const {
  const auto it = _trigger_dict.find(name);
  return it != _trigger_dict.end() ? it->second : nullptr;
}

// A null trigger is ignored, so the loops can call through each pointer unchecked. A name
// registered again gets the new trigger but keeps its place.
void EventProducer::RegisterTrigger(const std::string& name, std::shared_ptr<Trigger> trigger) {
  if (trigger) _trigger_dict[name] = std::move(trigger);
}

void EventProducer::UnRegisterTrigger(const std::string& name) { _trigger_dict.erase(name); }

}  // namespace tess
