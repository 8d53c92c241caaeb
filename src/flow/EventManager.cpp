#include "flow/EventManager.h"

#include <utility>

#include "engine/Log.h"
#include "foundation/Task.h"
#include "foundation/TaskService.h"
#include "ui/FormManager.h"

namespace tess {

namespace {

constexpr float kLookInterval = 0.1f;

bool SignedPanelShown() { return FormManager::Instance().CheckOpen(); }

}  // namespace

EventManager::EventManager(StageManager* manager) : _stage_manager(manager), _hold_check(SignedPanelShown) {
  auto work = [this] { return WorkThread(); };
  // Without a TaskService yet the task is made alone; it runs once one is awake.
  auto* service = TaskService::Instance();
  _work_task = service != nullptr ? service->CreateTask(std::move(work), false) : std::make_shared<Task>(std::move(work));
  _finish_id = _work_task->Finished.Add([this](bool manual) { WorkFinish(manual); });
}

// The task may outlive the manager by one step: it must neither run nor call back.
EventManager::~EventManager() {
  _work_task->Finished.Remove(_finish_id);
  _work_task->Stop();
}

void EventManager::Init() {
  Reset();
  for (const auto& [name, handler] : _handler_dict) handler->Init();
}

void EventManager::Reset() {
  while (!_use_event_queue.empty()) {
    DelocEvent(std::move(_use_event_queue.front()));
    _use_event_queue.pop_front();
  }
  for (const auto& [name, handler] : _handler_dict) handler->Reset();
}

void EventManager::Start() { _work_task->Start(); }
void EventManager::Stop() { _work_task->Stop(); }
bool EventManager::Running() const { return _work_task->Running(); }

std::shared_ptr<EventInfo> EventManager::AllocEvent() {
  if (_free_event_queue.empty()) return std::make_shared<EventInfo>();
  auto info = std::move(_free_event_queue.front());
  _free_event_queue.pop_front();
  return info;
}

void EventManager::DelocEvent(std::shared_ptr<EventInfo> info) {
  if (!info) return;
  info->Reset();
  _free_event_queue.push_back(std::move(info));
}

void EventManager::AppendEvent(std::shared_ptr<EventInfo> info) {
  if (info) _use_event_queue.push_back(std::move(info));
}

std::shared_ptr<EventInfo> EventManager::RemoveEvent() {
  if (_use_event_queue.empty()) return nullptr;
  auto info = std::move(_use_event_queue.front());
  _use_event_queue.pop_front();
  return info;
}

std::shared_ptr<EventManager::Handler> EventManager::GetEventHandler(const std::string& name) const {
  const auto it = _handler_dict.find(name);
  return it != _handler_dict.end() ? it->second : nullptr;
}

void EventManager::RegisterHandler(const std::string& name, std::shared_ptr<Handler> handler) {
  if (handler) _handler_dict[name] = std::move(handler);
}

void EventManager::UnRegisterHandler(const std::string& name) { _handler_dict.erase(name); }

bool EventManager::Dispatch() {
  auto info = RemoveEvent();
  const auto handler = GetEventHandler(info->name);
  if (!handler) {
    engine::Log::Warning("EventManager:没有找到事件" + info->name + "对应处理函数");
    return false;
  }
  return handler->Handle(std::move(info));
}

// The task runner skips the first value this yields, so a run that finds the queue empty at
// once ends in its first frame.
engine::Routine EventManager::WorkThread() {
  const engine::WaitForSeconds wait{kLookInterval};
  for (;;) {
    if (_use_event_queue.empty()) {
      co_yield wait;
      // An event raised during that last wait found the pump running and did not start it.
      if (_use_event_queue.empty()) co_return;
      continue;
    }
    if (Held()) {
      co_yield wait;
      continue;
    }
    if (Dispatch()) co_yield wait;
  }
}

// A run that failed (a handler's error that was not a std::exception) leaves pending events
// behind; they must not wait for the next raised event.
void EventManager::WorkFinish(bool manual) {
  if (!manual && !_use_event_queue.empty()) _work_task->Start();
}

}  // namespace tess
