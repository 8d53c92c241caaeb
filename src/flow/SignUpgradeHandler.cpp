/*
 * Offers the master the next title in a popup and applies it when the button is pressed. OnHandle
 * checks the life as it stands now, looks up the rows for the next title and only then opens the
 * popup. The button's callback makes the change, saves and finishes the event.
 */
#include "flow/SignUpgradeHandler.h"

#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "life/FamilyData.h"
#include "life/FamilyPropType.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(SignUpgrade);

using C = data::LifeConf;
using data::MasterPropType;

void SignUpgradeHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("SignUpgrade"); }

bool SignUpgradeHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("SignUpgrade without its popup template");
  auto& master = _main_info->Master();
  const auto force = master.GetForce();
  if (!force) throw std::out_of_range("the master has no force");
  const int level = force->level;
  const int sign = master.GetProp(MasterPropType::Sign);
  const int merit = master.GetProp(MasterPropType::Merit);
  // Titles are keyed by force level and sign. An up_next of 0 or less ends the event here, as does
  // too little merit; merit equal to up_cost is enough and leaves 0.
  const auto row = C::Row2(C::M().MasterSign1s, level, sign, "MasterSign1s");
  // The life may have changed while the event waited.
  if (row->up_next <= 0 || merit < row->up_cost) return false;
  const auto next = C::Row2(C::M().MasterSign1s, level, row->up_next, "MasterSign1s");
  const auto family = C::Row2(C::M().FamilyLevels, level, next->level, "FamilyLevels");

  // The popup is touched only after the base accepts.
  if (!BasicHandler::OnHandle()) return false;
  auto& popup = *Popup();
  popup.SetContent(C::Format(C::Text(_form_info->content), {master.Name(), C::Text(family->name), C::Text(next->name)}));
  // Runs on the press, after OnHandle has returned, so it captures the rows by value and fetches
  // the master again.
  popup.AddButton(_form_info->first, [this, row, next, family] {
    auto& m = _main_info->Master();
    m.ChgProp(static_cast<int>(MasterPropType::Merit), -row->up_cost);
    m.UpdProp(static_cast<int>(MasterPropType::Sign), row->up_next);
    _main_info->Family().UpdProp(static_cast<int>(data::FamilyPropType::Level), family->level);
    _main_info->DoNoteNotify(C::Format(C::Text("SignUpgradeNote"), {C::Text(next->name)}));
    _main_info->Save();
    Finish();
  });
  popup.StartShow();
  return true;
}

}  // namespace tess
