/*
 * Drives a headless event queue frame by frame and writes what happens into one trail. Raise
 * queues a record and starts the pump, and Frames steps the engine while handlers mark what they
 * receive. A showing handler sets panel_open, the manager's hold check reads it, and ClosePanel
 * clears it before finishing the event.
 */
#include "flow/EventQueueFixture.h"

#include <stdexcept>

namespace flow_test {

bool EventQueueFixture::NoteHandler::OnHandle() {
  _test.Mark("handle " + _event_info->name);
  switch (_act) {
    case Act::Quiet:
      return false;
    case Act::Show:
      _test.panel_open = true;
      return true;
    case Act::Throw:
      throw std::runtime_error("no row 7 in EventItems");
    case Act::ThrowOther:
      throw 7;
  }
  return false;
}

void EventQueueFixture::Fresh() {
  // Registered handlers go with the old manager, so a test has to register its handlers again
  // after each call.
  _manager.reset();
  _log.reset();
  _game.reset();
  tess::data::DataManager::ResetInstance();
  _game = std::make_unique<TestEngine>();
  _log = std::make_unique<LogCapture>();
  engine::GameObject::Create("Tasks")->AddComponent<tess::TaskService>();
  _manager = std::make_unique<tess::EventManager>(nullptr);
  _manager->SetHoldCheck([this] { return panel_open; });
  trail.clear();
  panel_open = false;
}

void EventQueueFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // Sampled before the step, so "end" is noted only in the frame where the pump goes from
    // running to stopped; idle frames add nothing.
    const bool running = _manager->Running();
    _game->Step(kFrame);
    if (running && !_manager->Running()) Mark("end");
  }
}

std::shared_ptr<EventQueueFixture::NoteHandler> EventQueueFixture::Handle(const std::string& name, Act act) {
  auto handler = std::make_shared<NoteHandler>(*this, act);
  _manager->RegisterHandler(name, handler);
  return handler;
}

void EventQueueFixture::Raise(const std::string& name) {
  auto info = _manager->AllocEvent();
  info->name = name;
  _manager->AppendEvent(std::move(info));
  _manager->Start();
}

void EventQueueFixture::ClosePanel(const std::shared_ptr<NoteHandler>& handler) {
  panel_open = false;
  handler->Finish();
}

}  // namespace flow_test
