#include "foundation/Task.h"

#include "engine/ErrorGuard.h"
#include "engine/Log.h"
#include "foundation/TaskService.h"

#include <algorithm>
#include <utility>

namespace tess {

std::size_t Task::FinishedEvent::Add(TaskFinished handler) {
  const std::size_t id = _next_id++;
  _handlers.emplace_back(id, std::move(handler));
  return id;
}

void Task::FinishedEvent::Remove(std::size_t id) {
  std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

// A copy, so handlers may subscribe, unsubscribe or restart the task while being called.
void Task::FinishedEvent::Raise(bool manual) const {
  const auto handlers = _handlers;
  for (const auto& [id, handler] : handlers)
    if (handler) handler(manual);
}

Task::Task(TaskHandle handle) : _handle(std::move(handle)) {}

void Task::Start() {
  if (_running) return;
  TaskService* const service = TaskService::Instance();
  if (service == nullptr) {
    engine::Log::Error("Task: no TaskService to run on; the task stays idle");
    return;
  }
  if (_wrapper_live) {
    EndRun(_run);           // the stopped run has not noticed yet: finish it now
    if (_running) return;   // a Finished handler already started the next run
  }
  _stopped = false;
  _running = true;
  _paused = false;
  _wrapper_live = true;
  const engine::Coroutine wrapper = service->StartCoroutine(CallWrapper(shared_from_this(), ++_run));
  if (!wrapper) Abandon(_run);  // the service's object is inactive; nothing will step the run
}

void Task::Stop() {
  _stopped = true;
  _running = false;
}

void Task::EndRun(std::uint64_t run) {
  if (!Current(run)) return;
  _running = false;
  _wrapper_live = false;
  Finished.Raise(_stopped);
}

void Task::Abandon(std::uint64_t run) {
  if (!Current(run)) return;
  _running = false;
  _wrapper_live = false;
}

struct Task::RunGuard {
  Task& task;
  std::uint64_t run;
  ~RunGuard() { task.Abandon(run); }
};

Task::Step Task::Advance(engine::Routine& body) {
  Step step = Step::Failed;
  engine::Guarded([&] { step = body.MoveNext() ? Step::Yielded : Step::Ended; },
                  [] { return std::string("Task: routine failed; its run ends"); });
  return step;
}

Task::Step Task::Begin(engine::Routine& body) {
  const bool created = engine::Guarded(
      [&] { body = _handle ? _handle() : engine::Routine(); },
      [] { return std::string("Task: creating the routine failed; its run ends"); });
  if (!created) return Step::Failed;
  const Step first = Advance(body);
  if (first == Step::Yielded) body.TakeCurrent();  // the first yield is never waited on
  return first;
}

// One run. Step 1 yields at once, so the body is made one frame after Start; its first two steps
// then run back to back; after that each of its yields is honoured. A body that ends at its first
// step is not rewound: the run simply ends.
engine::Routine Task::CallWrapper(std::shared_ptr<Task> self, std::uint64_t run) {
  const RunGuard guard{*self, run};
  co_yield nullptr;
  if (!self->Current(run)) co_return;  // a newer run took over while this one was stopped
  engine::Routine body;
  const bool failed = self->Begin(body) == Step::Failed;
  while (!failed && self->Current(run) && self->_running) {
    if (self->_paused) {
      co_yield nullptr;
      continue;
    }
    if (Advance(body) != Step::Yielded) break;  // ended, or failed and logged
    co_yield body.TakeCurrent();
  }
  self->EndRun(run);
}

}  // namespace tess
