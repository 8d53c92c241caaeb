/*
 * Shows the relative whose death is due and offers two ways to set the year of it. Both buttons
 * end in SetDeath: one directly with the current year, the other through the advert callback with
 * a later year. SetDeath writes the year, saves, posts the note and finishes the event.
 */
#include "flow/FamilyDeathHandler.h"

#include <any>
#include <stdexcept>
#include <memory>

#include "config/ConfManager.h"
#include "flow/AdvertOption.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(FamilyDeath);

namespace {
constexpr int kAdvert = 4;
// Copies the shared_ptr, so the caller's relative stays alive whatever happens to the event
// record.
std::shared_ptr<data::CostarData> Relative(const EventInfo& info) {
  return std::any_cast<std::shared_ptr<data::CostarData>>(info.args.at("costar"));
}
}  // namespace

void FamilyDeathHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("FamilyDeath"); }

bool FamilyDeathHandler::OnHandle() {
  if (!_form_info) throw std::logic_error(_event_info->name + " without its popup template");
  const auto costar = Relative(*_event_info);
  const std::string content = HandlerText::Get(_form_info->content, costar->Sign(), costar->Name()) +
                              HandlerText::Block(costar->Name(), costar->Desc());
  if (!BasicHandler::OnHandle()) return false;
  Popup()
      ->SetContent(content)
      .AddButton(_form_info->first, "AdsIncreaseAge", [this] { OnAdvertClick(); })
      .AddButton(_form_info->second, [this] { OnDeathClick(); })
      .StartShow();
  return true;
}

void FamilyDeathHandler::OnDeathClick() { SetDeath(_main_info->Year(), "CostarDeathNote"); }

void FamilyDeathHandler::OnAdvertClick() {
  AdvertOption::Click(kAdvert, [this](AdvertCode type) { OnAdvertBack(type); });
}

// When Back returns false, the death year and the event stay as they are.
void FamilyDeathHandler::OnAdvertBack(AdvertCode type) {
  // The event may have ended while the advert played.
  if (!AdvertOption::Back(type) || _event_info == nullptr) return;
  // The delay counts from the current year: in year 200, a constant of 10 gives 210.
  SetDeath(_main_info->Year() + ConfManager::Instance().GetConstInt("AdsIncreaseAge"), "CostarNDeathNote");
  AdvertOption::Shown(kAdvert);
}

// The year is set before Save so that the saved life holds it, and Finish comes last because it
// ends the event.
void FamilyDeathHandler::SetDeath(int year, const char* note_key) {
  const auto costar = Relative(*_event_info);
  costar->death = year;
  _main_info->Family().Change();
  _main_info->Save();
  _main_info->DoNoteNotify(HandlerText::Get(note_key, costar->Sign(), costar->Name()));
  Finish();
}

}  // namespace tess
