/*
 * Runs both marriage proposals with one body of code, steered by _wife_joins. OnHandle sorts the
 * pair into family member and newcomer, builds the text and opens a popup with two buttons. Accept
 * adds the newcomer, links the spouses, saves and posts a note; the second button just finishes
 * the event.
 */
#include "config/ConfManager.h"
#include "flow/FamilyMateHandler.h"

#include <any>
#include <stdexcept>
#include <string>

#include "flow/FamilyMateFHandler.h"
#include "flow/FamilyMateMHandler.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(FamilyMateF);
STAGE_HANDLER(FamilyMateM);

FamilyMateHandler::FamilyMateHandler(StageManager& stage, const char* form_key, bool wife_joins)
    : BasicHandler(stage), _form_key(form_key), _wife_joins(wife_joins) {}

void FamilyMateHandler::OnInit() { _form_info = ConfManager::Instance().FindForm(_form_key); }

bool FamilyMateHandler::OnHandle() {
  if (!_form_info) throw std::logic_error(_event_info->name + " without its popup template");
  const auto male = std::any_cast<Costar>(_event_info->args.at("male"));
  const auto female = std::any_cast<Costar>(_event_info->args.at("female"));
  // With _wife_joins true, the man is the member and the woman the newcomer; with false it is the
  // other way round.
  const auto& member = _wife_joins ? male : female;
  const auto& newcomer = _wife_joins ? female : male;
  // The member's Sign goes in front of the member's name, so its position among the arguments
  // differs between the two texts.
  const std::string head = _wife_joins
                               ? HandlerText::Get(_form_info->content, male->Sign(), male->Name(), female->Name())
                               : HandlerText::Get(_form_info->content, male->Name(), female->Sign(), female->Name());
  const std::string content =
      head + HandlerText::Block(male->Name(), male->Simple()) + HandlerText::Block(female->Name(), female->Simple());
  if (!BasicHandler::OnHandle()) return false;
  // The lambda copies both shared_ptrs, though member and newcomer are references to locals, so
  // they are still valid when the button is pressed.
  Popup()
      ->SetContent(content)
      .AddButton(_form_info->first, [this, member, newcomer] { Accept(member, newcomer); })
      .AddButton(_form_info->second, [this] { Finish(); })
      .StartShow();
  return true;
}

void FamilyMateHandler::Accept(const Costar& member, const Costar& newcomer) {
  // If the family does not take the newcomer, the event ends with no spouse set and nothing saved.
  if (!_main_info->Family().AddCostar(newcomer)) {
    Finish();
    return;
  }
  member->spouse = newcomer->ident;
  newcomer->spouse = member->ident;
  _main_info->Save();
  _main_info->DoNoteNotify(HandlerText::Get("CostarMateNote", member->Sign(), member->Name(), newcomer->Name()));
  Finish();
}

}  // namespace tess
