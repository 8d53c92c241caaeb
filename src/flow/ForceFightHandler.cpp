/*
 * Plays one war between two forces, for both the attacking and the defending master. OnHandle
 * rolls the branch and keeps the two forces and the result row in members, which the buttons read
 * later. StayOut applies that row at once; Actvty53Oprt first tells the battle in the story panel
 * and applies it on that panel's button. Each path saves before it finishes the event.
 */
#include "flow/ForceFightHandler.h"

#include <any>
#include <stdexcept>
#include <string>

#include "config/ConfManager.h"
#include "flow/ActvtyStory.h"
#include "flow/ForceFight1Handler.h"
#include "flow/ForceFight2Handler.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "foundation/CommonTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(ForceFight1);
STAGE_HANDLER(ForceFight2);

namespace {
constexpr int kWar = 53;
// Both ends count: 50000 and 59999 are military posts, 60000 is not.
bool MilitaryPost(int post) { return post >= 50000 && post <= 59999; }
}  // namespace

ForceFightHandler::ForceFightHandler(StageManager& stage, const char* form_key, bool master_attacks)
    : BasicHandler(stage), _form_key(form_key), _master_attacks(master_attacks) {}

void ForceFightHandler::OnInit() {
  _form_info = ConfManager::Instance().FindForm(_form_key);
  _oprt_form = ConfManager::Instance().FindForm(ActvtyStory::FormKey(kWar));
}

bool ForceFightHandler::OnHandle() {
  if (!_form_info || !_oprt_form) throw std::logic_error(std::string(_form_key) + " without its popup templates");
  _offense = std::any_cast<Force>(_event_info->args.at("offense"));
  _defense = std::any_cast<Force>(_event_info->args.at("defense"));
  // The rate is the attacker's chance, so a defending master is shown the rest: a rate of 70 reads
  // as 30.
  const int rate = _offense->FightRate(*_defense);
  const int branch = _offense->FightCalc(rate);
  _calc = data::LifeConf::Row2(ConfManager::Instance().ActvtyCalcs, kWar, branch, "ActvtyCalcs");
  auto& master = _main_info->Master();
  const std::string content = HandlerText::Get(_form_info->content, _defense->Level(), _defense->Name(),
                                               _master_attacks ? rate : 100 - rate, master.FightDeath());
  if (!BasicHandler::OnHandle()) return false;
  auto& popup = *Popup();
  popup.SetContent(content).AddButton(_form_info->second, [this] { StayOut(); });
  // Without a military post, staying out is the one choice offered.
  if (MilitaryPost(master.GetProp(data::MasterPropType::Post)))
    popup.AddButton(_form_info->first, [this, branch] { Actvty53Oprt(branch); });
  popup.StartShow();
  return true;
}

void ForceFightHandler::Actvty53Oprt(int branch) {
  auto* panel = Flow();
  if (panel == nullptr) throw std::logic_error("the stage has no story panel");
  auto& flow = *panel;
  ActvtyStory::Open(flow, *_oprt_form, kWar, branch,
                    {_offense->Name() + LanguageTool::Get("AttackDesc") + _defense->Name()});
  // A branch above 0 means the attacker won; 0 or less means the defender did.
  const bool attack_won = branch > 0;
  flow.AddContent(HandlerText::Get("ForceWin", attack_won ? _offense->Name() : _defense->Name()));
  // The master loses when the winner is the other side: attack_won true with _master_attacks
  // false, or the reverse.
  const bool master_lost = attack_won != _master_attacks;
  // The death roll is skipped when the master's side won.
  const bool killed = master_lost && CommonTool::Random(0, 100) < _main_info->Master().FightDeath();
  if (killed) flow.AddContent("FightDeath");
  // killed is captured by value, so the button applies the same fate the text has just told.
  flow.AddButton(attack_won ? _oprt_form->first : _oprt_form->second, [this, killed] {
    _offense->DoFight(_defense, *_calc);
    if (killed) {
      _main_info->Master().DoDeath(data::MasterDeathType::战死);
    } else {
      _main_info->DoGain(_main_info->Master().FightGain());
    }
    _main_info->Save();
    Finish();
  });
  flow.StartShow();
}

void ForceFightHandler::StayOut() {
  _offense->DoFight(_defense, *_calc);
  _main_info->Save();
  Finish();
}

// The same figure is shown in the popup and used in the death roll.
int ForceFight1Handler::DeathRate() const { return _main_info->Master().FightDeath(); }

}  // namespace tess
