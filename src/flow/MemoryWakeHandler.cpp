#include "flow/MemoryWakeHandler.h"

#include <any>
#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "life/LifeConf.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(MemoryWake);

using C = data::LifeConf;

void MemoryWakeHandler::OnInit() { _form_info = ConfManager::Instance().GetForm("MemoryWake"); }

bool MemoryWakeHandler::OnHandle() {
  const auto found = _event_info->args.find("id");
  if (found == _event_info->args.end()) throw std::invalid_argument("MemoryWake without its memory");
  const auto memory = C::Row(C::M().MemoryItem1s, std::any_cast<int>(found->second), "MemoryItem1s");

  BasicHandler::OnHandle();
  auto& popup = Popup();
  popup.SetContent(C::Format(C::Text(Form().content), {C::Text(memory->name)}));
  popup.AddButton(Form().first, [this] { Finish(); });
  popup.StartShow();
  return true;
}

}  // namespace tess
