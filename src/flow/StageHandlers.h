#pragma once
// The stage's game-event handlers by event name. Each handler registers its maker once, in its
// .cpp, under the event it answers:
//
//   STAGE_HANDLER(MasterStart);   // MasterStartHandler(StageManager&) answers "MasterStart"
//
// The stage creates one of each, in the fixed order of kEventNames; an event without a
// registered maker has no handler, and the queue logs and drops it.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "flow/EventHandler.h"

namespace tess {

namespace data {
class VeskData;
}
class StageManager;

class StageHandlers {
 public:
  using Handler = EventHandler<data::VeskData>;
  using Maker = std::function<std::shared_ptr<Handler>(StageManager&)>;

  // Every event the model raises, in the order the stage registers their handlers.
  static constexpr std::array<std::string_view, 19> kEventNames = {
      "MasterStart", "MasterDeath", "SignUpgrade", "PostAppoint", "PostUpgrade",
      "MemoryWake", "FamilyBorn", "FamilyMateF", "FamilyMateM", "FamilyDeath",
      "LowerDeath", "ForceDeath", "ForceFight1", "ForceFight2", "ForceInherit",
      "LeaderDeath1", "LeaderDeath2", "EventAppear", "EventHistory"};

  static StageHandlers& Instance();

  // A second maker for a name replaces the first (and is logged).
  void Register(std::string name, Maker maker);
  // A new handler for the event, nullptr when none is registered.
  std::shared_ptr<Handler> Create(const std::string& name, StageManager& stage) const;
  bool Has(const std::string& name) const { return _makers.contains(name); }

 private:
  tsl::ordered_map<std::string, Maker> _makers;
};

template <class H>
struct StageHandlerRegistrar {
  explicit StageHandlerRegistrar(std::string name) {
    StageHandlers::Instance().Register(std::move(name),
                                       [](StageManager& stage) { return std::make_shared<H>(stage); });
  }
};

}  // namespace tess

#define STAGE_HANDLER(Event) \
  static const ::tess::StageHandlerRegistrar<Event##Handler> stage_handler_registrar_##Event { #Event }
