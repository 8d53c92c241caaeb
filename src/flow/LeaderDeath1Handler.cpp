/*
 * Offers the master a contest for the throne and plays it out if the player accepts. OnHandle
 * works out the rate once and shows it in the popup; the first button hands that same rate to
 * Actvty51Oprt, while the second only ends the event. The contest takes its branch from the force,
 * tells the matching story and offers one button, whose click applies the outcome, saves and
 * finishes.
 */
#include "flow/LeaderDeath1Handler.h"

#include <stdexcept>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/ActvtyStory.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/MasterPropType.h"
#include "life/MasterSignType.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(LeaderDeath1);

using data::MasterPropType;

namespace {
constexpr int kContest = 51;
int MaxValue(MasterPropType prop) {
  return data::LifeConf::Row(ConfManager::Instance().MasterProps, static_cast<int>(prop), "MasterProps")->max_value;
}
}  // namespace

void LeaderDeath1Handler::OnInit() {
  _form_info = ConfManager::Instance().FindForm("LeaderDeath1");
  _oprt_form = ConfManager::Instance().FindForm(ActvtyStory::FormKey(kContest));
}

// Integer percent with the fraction dropped: with maxima of 100 each, Repute 30 and Impact 45 give
// 75 * 100 / 200 = 37. Maxima that sum to zero give 0 rather than a division by zero.
int LeaderDeath1Handler::Actvty51Rate() const {
  const auto& master = _main_info->Master();
  const int max = MaxValue(MasterPropType::Repute) + MaxValue(MasterPropType::Impact);
  if (max == 0) return 0;
  return (master.GetProp(MasterPropType::Repute) + master.GetProp(MasterPropType::Impact)) * 100 / max;
}

std::string LeaderDeath1Handler::RulerTitle(const data::MasterData& master) {
  const auto force = master.GetForce();
  if (!force) throw std::out_of_range("the master has no force");
  const int ruler = static_cast<int>(data::MasterSignType::皇帝);
  return LanguageTool::Get(data::LifeConf::Row2(ConfManager::Instance().MasterSign1s, force->level, ruler, "MasterSign1s")->name);
}

int LeaderDeath1Handler::Actvty51Calc(int rate) const {
  const auto force = _main_info->Master().GetForce();
  if (!force) throw std::out_of_range("the master has no force");
  return force->FightCalc(rate);
}

bool LeaderDeath1Handler::OnHandle() {
  if (!_form_info || !_oprt_form) throw std::logic_error("LeaderDeath1 without its popup templates");
  const auto& master = _main_info->Master();
  const int rate = Actvty51Rate();
  // Composed before the base step, so that a master without a force throws here, before any popup
  // is filled.
  const std::string content =
      HandlerText::Get(_form_info->content, RulerTitle(master), master.GetProp(MasterPropType::Repute),
                       master.GetProp(MasterPropType::Impact), rate);
  if (!BasicHandler::OnHandle()) return false;
  Popup()
      ->SetContent(content)
      .AddButton(_form_info->first, [this, rate] { Actvty51Oprt(rate); })
      .AddButton(_form_info->second, [this] { Finish(); })
      .StartShow();
  return true;
}

void LeaderDeath1Handler::Actvty51Oprt(int rate) {
  auto* panel = Flow();
  if (panel == nullptr) throw std::logic_error("the stage has no story panel");
  auto& flow = *panel;
  // Taken once and kept: the same branch selects the story and the button below, so text and
  // outcome agree. Zero or less loses the contest, anything above wins it.
  const int branch = Actvty51Calc(rate);
  ActvtyStory::Open(flow, *_oprt_form, kContest, branch);
  if (branch <= 0) {
    // The outcome is applied on the click, not when the story opens; the save comes after the
    // change so that it includes it.
    flow.AddButton(_oprt_form->second, [this] {
      _main_info->Master().DoDeath(data::MasterDeathType::争位);
      _main_info->Save();
      Finish();
    });
  } else {
    flow.AddButton(_oprt_form->first, [this] {
      auto& master = _main_info->Master();
      master.DoLeader(master.GetForce());
      _main_info->Save();
      Finish();
    });
  }
  flow.StartShow();
}

}  // namespace tess
