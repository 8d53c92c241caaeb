#pragma once

#include <any>
#include <string>

#include <tsl/ordered_map.h>

namespace tess::data {

// The arguments of a game event: ints, model objects (std::shared_ptr<CostarData>,
// std::shared_ptr<ForceData>) and configuration rows. The "conf" of "EventAppear" is the drawn
// row as a std::shared_ptr<const EventItem>, whichever pool it came from.
using EventArgs = tsl::ordered_map<std::string, std::any>;

}  // namespace tess::data
