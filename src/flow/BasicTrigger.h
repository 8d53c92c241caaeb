#pragma once
// The stage's own kind of event trigger. The stage raises every event from the life model, so it
// registers none; a producer that raises events of its own starts from here.

#include "flow/EventTrigger.h"
#include "life/VeskData.h"

namespace tess {

class StageManager;

class BasicTrigger : public EventTrigger<data::VeskData> {
 public:
  BasicTrigger(StageManager& stage, IEventManager<data::VeskData>& manager, data::VeskData& main)
      : EventTrigger(manager, main), _stage_mgr(&stage) {}

 protected:
  void OnWork() override {}

  StageManager* _stage_mgr;
};

}  // namespace tess
