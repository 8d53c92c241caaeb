#include "flow/MasterDeathHandler.h"

#include <memory>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "life/ResultData.h"
#include "life/VeskData.h"
#include "ui/ResultControl.h"

namespace tess {

STAGE_HANDLER(MasterDeath);

void MasterDeathHandler::OnInit() { _form_info = ConfManager::Instance().GetForm("MasterDeath"); }

bool MasterDeathHandler::OnHandle() {
  std::shared_ptr<data::ResultData> result = Vesk().BuildResult();
  ShowParam param;
  param["data"] = result;
  param["death"] = true;
  Result().Open(std::move(param));
  return true;
}

}  // namespace tess
