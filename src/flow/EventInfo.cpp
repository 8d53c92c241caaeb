/*
 * Copies an event between an EventInfo and a plain table of std::any values.
 */
#include "flow/EventInfo.h"

#include <any>

namespace tess {

void EventInfo::Init(const data::EventArgs& table) {
  if (const auto it = table.find("name"); it != table.end()) {
    // A "name" that is not a std::string gives a null pointer here, and the old name stays.
    if (const auto* text = std::any_cast<std::string>(&it->second)) name = *text;
  }
  if (const auto it = table.find("args"); it != table.end()) {
    const auto* inner = std::any_cast<data::EventArgs>(&it->second);
    args = inner != nullptr ? *inner : data::EventArgs{};
  }
}

data::EventArgs EventInfo::Pack() const {
  data::EventArgs table;
  table["name"] = name;
  table["args"] = args;
  return table;
}

}  // namespace tess
