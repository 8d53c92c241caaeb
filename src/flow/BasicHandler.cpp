#include "flow/BasicHandler.h"

#include <stdexcept>
#include <string>

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "flow/EventManager.h"
#include "flow/StageManager.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/PopupControl.h"

namespace tess {

BasicHandler::BasicHandler(StageManager& stage)
    : EventHandler(stage.EventMgr(), stage.Vesk()), _stage_mgr(&stage) {}

PopupControl& BasicHandler::Popup() {
  if (_popup_ctrl == nullptr) _popup_ctrl = _stage_mgr->gameObject().GetComponentInChildren<PopupControl>(true);
  if (_popup_ctrl == nullptr) throw std::runtime_error("the stage has no popup");
  return *_popup_ctrl;
}

FlowControl* BasicHandler::Flow() {
  if (_flow_ctrl == nullptr) _flow_ctrl = _stage_mgr->gameObject().GetComponentInChildren<FlowControl>(true);
  return _flow_ctrl;
}

ConfPtr<FormInfo> BasicHandler::Form(const char* key) {
  const auto& forms = ConfManager::Instance().FormInfos;
  const auto it = forms.find(std::string_view(key));
  if (it == forms.end()) throw std::out_of_range(std::string("FormInfos has no row ") + key);
  return it->second;
}

bool BasicHandler::OnHandle() {
  auto& popup = Popup();
  popup.Open(std::nullopt, [this] { OnClose(); });
  if (_form_info) popup.PlaySound(_form_info->sound).SetTitle(_form_info->title).SetContent(_form_info->content);
  return true;
}

void BasicHandler::Finish() {
  if (_popup_ctrl != nullptr && _popup_ctrl->IsShow()) _popup_ctrl->Close();
  if (auto* flow = Flow(); flow != nullptr && flow->IsShow()) flow->Close();
}

}  // namespace tess
