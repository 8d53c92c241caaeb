#pragma once
// The story panel of an activity played in person: the title of its template "Actvty" + id +
// "Oprt", the given opening lines, then the lines of its flow for the outcome branch. The panel
// has no close action of its own: its button ends the event, which closes the popup beneath.

#include <string>
#include <vector>

#include "config/FormInfo.h"

namespace tess {

class FlowControl;

class ActvtyStory {
 public:
  // "Actvty" + actvty + "Oprt".
  static std::string FormKey(int actvty);
  static void Open(FlowControl& flow, const FormInfo& form, int actvty, int branch,
                   const std::vector<std::string>& head = {});
};

}  // namespace tess
