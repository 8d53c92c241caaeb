/*
 * Tells the player that one force has given way to another and lets the master die with it or live
 * on. OnHandle formats the text from the "self" and "enemy" forces and opens the popup. The first
 * button records the death, saves and finishes; the second finishes and leaves the life unchanged.
 */
#include "flow/ForceDeathHandler.h"

#include <any>
#include <memory>
#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(ForceDeath);

void ForceDeathHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("ForceDeath"); }

bool ForceDeathHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("ForceDeath without its popup template");
  using Force = std::shared_ptr<data::ForceData>;
  const auto self = std::any_cast<Force>(_event_info->args.at("self"));
  const auto enemy = std::any_cast<Force>(_event_info->args.at("enemy"));
  const std::string content = HandlerText::Get(_form_info->content, self->Level(), self->Name(), enemy->Level(), enemy->Name());
  // The text is already built, so a missing argument throws before the base is called.
  if (!BasicHandler::OnHandle()) return false;
  Popup()
      ->SetContent(content)
      .AddButton(_form_info->first,
                 [this] {
                   // The death is recorded before Save so that the saved life includes it.
                   _main_info->Master().DoDeath(data::MasterDeathType::殉国);
                   _main_info->Save();
                   Finish();
                 })
      .AddButton(_form_info->second, [this] { Finish(); })
      .StartShow();
  return true;
}

}  // namespace tess
