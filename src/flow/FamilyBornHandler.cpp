/*
 * Turns the event's child and mother into a popup text with one closing button. OnInit looks the
 * template up beforehand, OnHandle builds the text and opens the popup, and the button ends the
 * event through Finish.
 */
#include "config/ConfManager.h"
#include "flow/FamilyBornHandler.h"

#include <any>
#include <stdexcept>
#include <memory>

#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/CostarData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(FamilyBorn);

void FamilyBornHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("FamilyBorn"); }

bool FamilyBornHandler::OnHandle() {
  if (!_form_info) throw std::logic_error(_event_info->name + " without its popup template");
  using Costar = std::shared_ptr<data::CostarData>;
  const auto child = std::any_cast<Costar>(_event_info->args.at("child"));
  const auto mother = std::any_cast<Costar>(_event_info->args.at("mother"));
  // A sex of 0 or less takes the F text, 1 or more the M text.
  const char* line_key = child->sex <= 0 ? "CostarBabyFNote" : "CostarBabyMNote";
  const std::string content = LanguageTool::Get(_form_info->content) + "\n" +
                              HandlerText::Get(line_key, mother->Sign(), mother->Name(), child->Name()) +
                              HandlerText::Block(child->Name(), child->Desc());
  // A false from the base goes back to the event pump before any popup opens.
  if (!BasicHandler::OnHandle()) return false;
  Popup()->SetContent(content).AddButton(_form_info->first, [this] { Finish(); }).StartShow();
  return true;
}

}  // namespace tess
