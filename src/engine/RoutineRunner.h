#pragma once
// Steps the running routines of every component (engine internal; components use
// StartCoroutine). Entries stopped while they run are swept once no routine is running.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class Object;

class RoutineRunner {
 public:
  RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine routine);
  void StopAll(const Component& owner);
  bool IsRunning(Coroutine routine) const;
  // Resumes every routine whose wait is over (never one that waited since this frame).
  void StepAll();
  std::size_t size() const;

 private:
  struct Entry;
  void Advance(Entry& entry);
  bool Ready(Entry& entry) const;
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 0;
  int busy_ = 0;
};

}  // namespace engine
