/*
 * Shows a one-button popup naming the memory whose id came with the event. The button only
 * finishes the event; no life data is changed here.
 */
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

void MemoryWakeHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("MemoryWake"); }

bool MemoryWakeHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("MemoryWake without its popup template");
  const auto found = _event_info->args.find("id");
  if (found == _event_info->args.end()) throw std::invalid_argument("MemoryWake without its memory");
  // Resolved before the base step, so a bad id fails before the popup is filled. The argument must
  // hold exactly an int, otherwise std::any_cast throws.
  const auto memory = C::Row(C::M().MemoryItem1s, std::any_cast<int>(found->second), "MemoryItem1s");

  if (!BasicHandler::OnHandle()) return false;
  auto& popup = *Popup();
  popup.SetContent(C::Format(C::Text(_form_info->content), {C::Text(memory->name)}));
  popup.AddButton(_form_info->first, [this] { Finish(); });
  popup.StartShow();
  return true;
}

}  // namespace tess
