/*
 * Keeps one maker per event name and builds a new handler from it on each Create.
 */
#include "flow/StageHandlers.h"

#include <utility>

#include "engine/Log.h"

namespace tess {

StageHandlers& StageHandlers::Instance() {
  // Built on first use, so static registrars in other .cpp files can register in whatever order
  // they initialise.
  static StageHandlers instance;
  return instance;
}

void StageHandlers::Register(std::string name, Maker maker) {
  if (_makers.contains(name)) engine::Log::Warning("StageHandlers: a second handler for " + name);
  _makers[std::move(name)] = std::move(maker);
}

std::shared_ptr<StageHandlers::Handler> StageHandlers::Create(const std::string& name, StageManager& stage) const {
  const auto it = _makers.find(name);
  return it != _makers.end() ? it->second(stage) : nullptr;
}

}  // namespace tess
