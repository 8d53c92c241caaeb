/*
 * Publishes the awake component as the instance that Task::Start looks up, and builds tasks,
 * optionally starting them at once.
 */
#include "foundation/TaskService.h"

#include "engine/ComponentRegistry.h"

#include <utility>

namespace tess {

ENGINE_COMPONENT(TaskService);

TaskService* TaskService::_instance = nullptr;

void TaskService::Awake() { _instance = this; }

void TaskService::OnDestroy() {
  // Another component may have replaced this one in its Awake; that newer pointer must survive.
  if (_instance == this) _instance = nullptr;
}

std::shared_ptr<Task> TaskService::CreateTask(TaskHandle handle, bool auto_start) {
  auto task = std::make_shared<Task>(std::move(handle));
  if (auto_start) task->Start();
  return task;
}

std::shared_ptr<Task> TaskService::CreateTask(TaskHandle handle, TaskFinished handler, bool auto_start) {
  auto task = CreateTask(std::move(handle), auto_start);
  task->Finished.Add(std::move(handler));
  return task;
}

}  // namespace tess
