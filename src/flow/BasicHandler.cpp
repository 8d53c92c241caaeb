#include "flow/BasicHandler.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "flow/EventManager.h"
#include "flow/StageManager.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/PopupControl.h"
#include "ui/ResultControl.h"

namespace tess {

namespace {

template <class T>
T& FindPanel(T*& cached, StageManager& stage, const char* what) {
  if (cached == nullptr) cached = stage.gameObject().GetComponentInChildren<T>(true);
  if (cached == nullptr) throw std::logic_error(std::string("the stage has no ") + what);
  return *cached;
}

}  // namespace

BasicHandler::BasicHandler(StageManager& stage)
    : EventHandler(stage.EventMgr(), data::DataManager::Instance().VeskData()), _stage_mgr(&stage) {}

PopupControl& BasicHandler::Popup() { return FindPanel(_popup_ctrl, *_stage_mgr, "popup"); }
FlowControl& BasicHandler::Flow() { return FindPanel(_flow_ctrl, *_stage_mgr, "story panel"); }
ResultControl& BasicHandler::Result() { return FindPanel(_result_ctrl, *_stage_mgr, "result panel"); }

const FormInfo& BasicHandler::Form() const {
  if (!_form_info) throw std::logic_error("a handler without its popup template");
  return *_form_info;
}

bool BasicHandler::OnHandle() {
  auto& popup = Popup();
  popup.Open(std::nullopt, [this] { OnClose(); });
  if (_form_info) popup.PlaySound(_form_info->sound).SetTitle(_form_info->title).SetContent(_form_info->content);
  return true;
}

void BasicHandler::Finish() {
  if (_popup_ctrl != nullptr && _popup_ctrl->IsShow()) _popup_ctrl->Close();
  if (_flow_ctrl != nullptr && _flow_ctrl->IsShow()) _flow_ctrl->Close();
  // Neither panel held the event (it was closed some other way): it still ends here.
  FinishEvent();
}

}  // namespace tess
