#pragma once
// One restartable, pausable task of the TaskService: each Start creates a fresh body routine from
// the handle and steps it on TaskService::Instance() until it ends or is stopped.
//
// Timing of a run: the body is created one frame after Start and advanced twice in that frame
// (whatever its first step yields is not waited on); every later yield is honoured. Stop, Pause and
// Conti take effect at the wrapper's next step, so a Stop during a timed wait is noticed when the
// wait is over. Finished(manual) is raised once per run; manual is true when Stop ended it.
//
// A body that throws ends its run: the error is logged and Finished(false) is raised, and the task
// can be started again. A Start after Stop, while the stopped run has not yet noticed, first
// finishes that run (Finished(true)) and then starts the new one, so one task never steps two
// runs.

#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tess {

class Task : public std::enable_shared_from_this<Task> {
 public:
  using TaskHandle = std::function<engine::Routine()>;
  using TaskFinished = std::function<void(bool manual)>;

  // The subscribers of Finished, called in subscription order.
  class FinishedEvent {
   public:
    // Returns the id that Remove takes.
    std::size_t Add(TaskFinished handler);
    void Remove(std::size_t id);
    void Raise(bool manual) const;

   private:
    std::vector<std::pair<std::size_t, TaskFinished>> _handlers;
    std::size_t _next_id = 1;
  };

  explicit Task(TaskHandle handle);

  void Start();
  void Stop();
  void Pause() { _paused = true; }
  void Conti() { _paused = false; }

  bool Running() const { return _running; }
  bool Paused() const { return _paused; }

  FinishedEvent Finished;

 private:
  enum class Step { Yielded, Ended, Failed };
  struct RunGuard;

  static engine::Routine CallWrapper(std::shared_ptr<Task> self, std::uint64_t run);
  static Step Advance(engine::Routine& body);
  Step Begin(engine::Routine& body);
  bool Current(std::uint64_t run) const { return _run == run && _wrapper_live; }
  // Ends the run `run` and raises Finished, unless a newer run has taken over.
  void EndRun(std::uint64_t run);
  // The engine dropped the wrapper of `run` before it finished (its object went away).
  void Abandon(std::uint64_t run);

  bool _running = false;
  bool _paused = false;
  bool _stopped = false;
  TaskHandle _handle;
  std::uint64_t _run = 0;       // the number of the latest run
  bool _wrapper_live = false;   // the latest run's wrapper has not finished yet
};

}  // namespace tess
