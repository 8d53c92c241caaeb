/*
 * Tells the player that a follower is about to die and settles it by one of two buttons. Accepting
 * removes the follower from the master's lowers; an advert that counts writes a later year into
 * lowerds instead. Both paths mark the master changed, save, post a note and finish the event. The
 * figure is looked up again from the event's arguments at each step, so Row needs a current event.
 */
#include "flow/LowerDeathHandler.h"

#include <any>
#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/AdvertOption.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/FigureTool.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(LowerDeath);

namespace {
constexpr int kAdvert = 5;
}

void LowerDeathHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("LowerDeath"); }

ConfPtr<FigureItem> LowerDeathHandler::Row() const {
  // A missing "id" throws std::out_of_range, and one that is not stored as an int throws
  // std::bad_any_cast.
  return ConfManager::Instance().FigureItem1s.at(std::any_cast<int>(_event_info->args.at("id")));
}

bool LowerDeathHandler::OnHandle() {
  if (!_form_info) throw std::logic_error(_event_info->name + " without its popup template");
  const auto row = Row();
  const std::string name = data::FigureTool::Name(*row);
  const std::string content = HandlerText::Get(_form_info->content, name) + HandlerText::Block(name, data::FigureTool::Desc(*row));
  if (!BasicHandler::OnHandle()) return false;
  Popup()
      ->SetContent(content)
      .AddButton(_form_info->first, "AdsIncreaseAge", [this] { OnAdvertClick(); })
      .AddButton(_form_info->second, [this] { OnDeathClick(); })
      .StartShow();
  return true;
}

void LowerDeathHandler::OnDeathClick() {
  // Fetched before Finish, because the row comes from the event's arguments and the note still
  // needs its name.
  const auto row = Row();
  auto& master = _main_info->Master();
  master.lowers.erase(row->id);
  master.Change();
  _main_info->Save();
  _main_info->DoNoteNotify(HandlerText::Get("LowerDeathNote", data::FigureTool::Name(*row)));
  Finish();
}

void LowerDeathHandler::OnAdvertClick() {
  AdvertOption::Click(kAdvert, [this](AdvertCode type) { OnAdvertBack(type); });
}

void LowerDeathHandler::OnAdvertBack(AdvertCode type) {
  // The event may have ended while the advert played.
  if (!AdvertOption::Back(type) || _event_info == nullptr) return;
  const auto row = Row();
  auto& master = _main_info->Master();
  // Stores an absolute year, not a span: in year 120 with a constant of 10, the entry becomes 130.
  // An earlier entry for the same figure is overwritten.
  master.lowerds[row->id] = _main_info->Year() + ConfManager::Instance().GetConstInt("AdsIncreaseAge");
  master.Change();
  _main_info->Save();
  _main_info->DoNoteNotify(HandlerText::Get("LowerNDeathNote", data::FigureTool::Name(*row)));
  Finish();
  AdvertOption::Shown(kAdvert);
}

}  // namespace tess
