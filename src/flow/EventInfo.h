#pragma once
// One game event as the queue carries it: a name and a table of named arguments. Records are
// pooled by the event manager, so Reset clears the arguments and keeps the name.

#include <string>

#include "life/EventArgs.h"

namespace tess {

class EventInfo {
 public:
  std::string name;
  data::EventArgs args;

  void Reset() { args.clear(); }
  // From a table with an optional text "name" and an optional table "args"; an "args" of another
  // kind leaves the arguments empty.
  void Init(const data::EventArgs& table);
  // A new table with "name" and "args".
  data::EventArgs Pack() const;
};

}  // namespace tess
