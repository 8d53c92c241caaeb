/*
 * Opens and closes the stage's popup around an event. The popup's close action is what ends the
 * event, so Finish works by closing panels instead of calling FinishEvent itself.
 */
#include "flow/BasicHandler.h"

#include "engine/Log.h"
#include "flow/EventManager.h"
#include "flow/StageManager.h"
#include "ui/FlowControl.h"
#include "ui/PopupControl.h"

namespace tess {

BasicHandler::BasicHandler(StageManager& stage)
    : EventHandler(stage.EventMgr(), stage.Vesk()), _stage_mgr(&stage) {}

PopupControl* BasicHandler::Popup() const { return _stage_mgr->PopupControl.Get(); }
FlowControl* BasicHandler::Flow() const { return _stage_mgr->FlowControl.Get(); }

bool BasicHandler::OnHandle() {
  auto* popup = Popup();
  if (popup == nullptr) {
    engine::Log::Error("BasicHandler: the stage has no popup for " + _event_info->name);
    return false;
  }
  popup->Open(std::nullopt, [this] { OnClose(); });
  if (_form_info) popup->PlaySound(_form_info->sound).SetTitle(_form_info->title).SetContent(_form_info->content);
  return true;
}

void BasicHandler::OnFailed() { Finish(); }

void BasicHandler::Finish() {
  // After a failure Handle has already cleared the record, so the close action triggered here
  // finds nothing to end and the event is not given back twice.
  if (auto* popup = Popup(); popup != nullptr && popup->IsShow()) popup->Close();
  if (auto* flow = Flow(); flow != nullptr && flow->IsShow()) flow->Close();
}

}  // namespace tess
