#pragma once
// Runs tasks: restartable, pausable routines stepped by the engine on this component (see Task.h
// for the timing of a run). The component lives on an object of scene "main"; Instance() is set
// when it wakes and cleared when it is destroyed, so it must be awake before a task starts.
//
//   auto task = tess::TaskService::Instance()->CreateTask(
//       [this] { return WorkThread(); }, [](bool manual) { ... }, false);
//   task->Start();   // ignored while it runs

#include "engine/Component.h"
#include "foundation/Task.h"

#include <memory>

namespace tess {

class TaskService : public engine::Component {
 public:
  using TaskHandle = Task::TaskHandle;
  using TaskFinished = Task::TaskFinished;

  static TaskService* Instance() { return _instance; }

  std::shared_ptr<Task> CreateTask(TaskHandle handle, bool auto_start);
  // The handler is subscribed after the optional start; a run never ends within Start.
  std::shared_ptr<Task> CreateTask(TaskHandle handle, TaskFinished handler, bool auto_start);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static TaskService* _instance;
};

}  // namespace tess
