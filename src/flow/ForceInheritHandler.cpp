/*
 * Reports that one force has been succeeded by another, with nothing in the model changed or saved
 * here. OnHandle takes the "self" and "later" forces from the event, puts the level and name of
 * each into the template and opens a popup whose single button finishes the event.
 */
#include "flow/ForceInheritHandler.h"

#include <any>
#include <memory>
#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/ForceData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(ForceInherit);

void ForceInheritHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("ForceInherit"); }

bool ForceInheritHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("ForceInherit without its popup template");
  using Force = std::shared_ptr<data::ForceData>;
  const auto self = std::any_cast<Force>(_event_info->args.at("self"));
  const auto later = std::any_cast<Force>(_event_info->args.at("later"));
  const std::string content = HandlerText::Get(_form_info->content, self->Level(), self->Name(), later->Level(), later->Name());
  if (!BasicHandler::OnHandle()) return false;
  Popup()->SetContent(content).AddButton(_form_info->first, [this] { Finish(); }).StartShow();
  return true;
}

}  // namespace tess
