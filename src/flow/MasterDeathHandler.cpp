/*
 * Ends a life by opening the result panel with the result built from the life's data. The panel is
 * taken from the stage or, on first need, created and stored there, so later calls reuse it.
 * OnHandle reports the event as handled without calling Finish or the base step.
 */
#include "flow/MasterDeathHandler.h"

#include <memory>
#include <stdexcept>

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/StageHandlers.h"
#include "flow/StageManager.h"
#include "life/ResultData.h"
#include "life/VeskData.h"
#include "ui/FormManager.h"
#include "ui/ResultControl.h"

namespace tess {

STAGE_HANDLER(MasterDeath);

void MasterDeathHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("MasterDeath"); }

FormControl& MasterDeathHandler::ResultPanel() {
  auto& stage = *_stage_mgr;
  if (!stage.ResultControl) {
    // A stage whose layout names no result panel builds it beside its other dialogs, signed
    // like them, so the queue waits on it.
    auto* parent = stage.gameObject().FindChild("ShowPanel");
    // Without a "ShowPanel" child the panel hangs directly on the stage object. A layout that
    // cannot be instantiated or lacks the component ends in the exception below.
    auto* object = engine::GameObject::Instantiate(ResultControl::kLayout, parent != nullptr ? parent : &stage.gameObject());
    auto* panel = object != nullptr ? object->GetComponent<ResultControl>() : nullptr;
    if (panel == nullptr) throw std::logic_error("the stage has no result panel");
    stage.ResultControl = panel;
    FormManager::Instance().FormSign(panel);
  }
  return *stage.ResultControl.Get();
}

bool MasterDeathHandler::OnHandle() {
  auto& panel = ResultPanel();
  std::shared_ptr<data::ResultData> result = _main_info->BuildResult();
  ShowParam param;
  param["data"] = result;
  param["death"] = true;
  panel.Open(std::move(param));
  return true;
}

}  // namespace tess
