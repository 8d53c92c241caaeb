#pragma once
// The stage's trigger producer. Every event of a life comes from the model, so it holds no
// triggers and its work steps do nothing.

#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "flow/IEventProducer.h"

namespace tess {

namespace data {
class VeskData;
}
class StageManager;

class EventProducer : public IEventProducer<data::VeskData> {
 public:
  using Trigger = EventTrigger<data::VeskData>;

  explicit EventProducer(StageManager* manager) : _stage_manager(manager) {}

  void Init();
  void Reset() override;
  std::shared_ptr<Trigger> GetEventTrigger(const std::string& name) const override;
  void RegisterTrigger(const std::string& name, std::shared_ptr<Trigger> trigger) override;
  void UnRegisterTrigger(const std::string& name) override;

  void Work() {}
  void WorkFixed() {}
  void WorkRand1() {}

  StageManager* Stage() const { return _stage_manager; }

 private:
  StageManager* _stage_manager;
  tsl::ordered_map<std::string, std::shared_ptr<Trigger>> _trigger_dict;
};

}  // namespace tess
