/*
 * Shows the family on two tabs, its living members and its studies. A member's row opens a popup
 * of operations whose buttons pay, act on the member, refresh or hide the row and save. A study's
 * row has no popup: the click itself pays, rolls an outcome, counts the practice and redraws the
 * row. Both lists are refilled from the saved life's data whenever their tab is shown, and between
 * refills single rows are updated through the index their handlers captured.
 */
#include "screens/FamilyControl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/CostarOprt.h"
#include "config/StudyItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "life/CostarData.h"
#include "life/CostarOprtType.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/EventKind.h"
#include "life/FamilyData.h"
#include "life/MasterData.h"
#include "life/VeskTool.h"
#include "screens/FstudyControl.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(FamilyControl);
ENGINE_ACTION(FamilyControl, OnFigureClick);
ENGINE_ACTION(FamilyControl, OnStudyClick);
ENGINE_ACTION(FamilyControl, OnAddStudy);

namespace {

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

void FamilyControl::Fields(engine::FieldList<FamilyControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &FamilyControl::TitleText);
  f.Add("CostarText", &FamilyControl::CostarText);
  f.Add("StudyText", &FamilyControl::StudyText);
  f.Add("ChooseColor", &FamilyControl::ChooseColor);
  f.Add("NormalColor", &FamilyControl::NormalColor);
  f.Add("CostarPanel", &FamilyControl::CostarPanel);
  f.Add("StudyPanel", &FamilyControl::StudyPanel);
  f.Add("CostarList", &FamilyControl::CostarList);
  f.Add("StudyList", &FamilyControl::StudyList);
  f.Add("FstudyControl", &FamilyControl::FstudyControl);
  f.Add("PopupControl", &FamilyControl::PopupControl);
}

void FamilyControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("FamilyTitle"));
  if (CostarText) CostarText->SetText(PanelTool::Text("FamilyFigure"));
  if (StudyText) StudyText->SetText(PanelTool::Text("FamilyStudy"));
  age_desc = PanelTool::Text("AgeDesc");
  char_desc = PanelTool::Text("CharDesc");
  count_desc = PanelTool::Text("CountDesc");
  ability_desc = PanelTool::Text("AbilityDesc");
}

void FamilyControl::ChooseTab(bool costar) {
  // One index selects both the label and the panel, so the two lists must keep the same order: 0
  // for members, 1 for studies.
  PanelTool::ChooseTab({CostarText, StudyText}, {CostarPanel, StudyPanel}, costar ? 0 : 1, ChooseColor,
                       NormalColor);
}

// ---- members ---------------------------------------------------------------------------------

void FamilyControl::ShowCostarData() {
  // Old rows are hidden before the tab is switched, and the switch happens even when the layout
  // has no list.
  if (CostarList) CostarList->HideChilds();
  ChooseTab(true);
  if (!CostarList) return;
  std::vector<Member> members;
  for (const auto& [id, member] : Vesk().Family().costars) members.push_back(member);
  // Members are ordered by relat, and equal values keep the order they have in costars: A with 2,
  // B with 1 and C with 2 come out as B, A, C.
  std::stable_sort(members.begin(), members.end(),
                   [](const Member& a, const Member& b) { return a->relat < b->relat; });
  int index = 0;
  for (const auto& member : members) {
    // The dead stay in the family data but get no row and use up no index.
    if (!member->Death()) ShowCostarItem(index++, member);
  }
}

// Fills a row for the whole list and also redraws one in place after an operation that keeps the
// member listed.
void FamilyControl::ShowCostarItem(int index, const Member& member) {
  engine::GameObject* row = CostarList->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::SetIcon(*row, member->head);
  PanelTool::SetText(*row, "Name", member->Name() + "(" + member->Sign() + ")");
  PanelTool::SetText(*row, "Desc", member->Face());
  PanelTool::SetText(*row, "Count", PanelTool::Line(age_desc, std::to_string(member->Age())));
  PanelTool::SetText(*row, "Point", PanelTool::Line(char_desc, member->Char()));
  // Zero or less counts as a woman. The "Cost" text is reused here: it holds her trait, or the
  // post of anybody else, and no price.
  const bool woman = member->sex <= 0;
  PanelTool::SetText(*row, "Cost",
                     woman ? data::VeskTool::GetTraitName(member->trait) : data::VeskTool::GetPostName(member->post));
  PanelTool::SetClick(*row, [this, index, member] { OnCostarItemClick(index, member); });
  row->SetActive(true);
}

void FamilyControl::OnCostarItemClick(int index, const Member& member) {
  auto* popup = PanelTool::Popup(*this, PopupControl);
  if (popup == nullptr) return;
  popup->Open();
  popup->SetTitle(member->Name()).SetContent(member->Desc()).ShowIcon(member->head).ShowClose();
  auto& vesk = Vesk();
  for (const auto& [id, conf] : ConfManager::Instance().CostarOprts) {
    // An operation appears only if both limits hold: the first is tested against the state of the
    // life, the second against this member.
    if (!vesk.CheckLmt(conf->appear_lmt1) || !member->CheckLmt(conf->appear_lmt2)) continue;
    // The row is held, so a story reload while the popup is open cannot pull it away.
    popup->AddButton(conf->name, data::DescribeTool::GetCostDesc(conf->cost),
                     [this, index, member, conf = conf] { OnCostarOprtClick(index, member, *conf); });
  }
  popup->StartShow();
}

void FamilyControl::OnCostarOprtClick(int index, const Member& member, const CostarOprt& conf) {
  // Paid before the operation is chosen. If the payment fails, the member is unchanged and the
  // popup stays open.
  if (!PanelTool::Pay(conf.cost)) return;
  auto* popup = PanelTool::Popup(*this, PopupControl);
  // Accepts a missing popup, so the cases below can call it without a check.
  const auto close = [popup] {
    if (popup != nullptr) popup->Close();
  };
  using Type = data::CostarOprtType;
  // The id of the configuration row is the enum value, so the table and CostarOprtType must be
  // changed together.
  switch (static_cast<Type>(conf.id)) {
    case Type::孝顺:
      member->DoPiety(conf);
      close();
      break;
    case Type::恩爱:
      member->DoLove(conf);
      close();
      break;
    case Type::教育:
      member->DoTeach(conf);
      close();
      // Redrawn so that the row shows the member's values after the lesson.
      if (CostarList) ShowCostarItem(index, member);
      break;
    case Type::扶正:
    // Shares the code of 扶正. The row is redrawn at its old place, so a changed relat affects the
    // order only when ShowCostarData runs again.
    case Type::立后:
      member->DoSetup(conf);
      close();
      if (CostarList) ShowCostarItem(index, member);
      break;
    case Type::休妻:
    case Type::废后:
      member->DoSetdw(conf);
      close();
      // The member leaves the visible list. Hiding the row, not refilling the list, keeps the
      // other rows' indices valid.
      if (CostarList) CostarList->HideChild(index);
      break;
    default:
      break;  // a row without an operation: paid for, and the popup stays
  }
  // Stands after the switch so that every case is saved, the default included, because the price
  // has been paid by then.
  Vesk().Save();
}

// ---- family studies --------------------------------------------------------------------------

void FamilyControl::ShowStudyData() {
  if (StudyList) StudyList->HideChilds();
  ChooseTab(false);
  if (!StudyList) return;
  const auto& studys = Vesk().Family().studys;
  int index = 0;
  // Walks the configuration rather than the owned set, so rows follow the table's order and an
  // owned id without a row is not shown.
  for (const auto& [id, conf] : ConfManager::Instance().StudyItems) {
    if (studys.count(id) > 0) ShowStudyItem(index++, conf);
  }
}

void FamilyControl::ShowStudyItem(int index, const std::shared_ptr<const StudyItem>& conf) {
  engine::GameObject* row = StudyList->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  const auto& master = Vesk().Master();
  // Which studies are listed comes from the family, but how often each was practised comes from
  // the master. A study he has not practised has no entry and shows 0.
  const auto count = master.fstudys.find(conf->id);
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::SetText(*row, "Count",
                     PanelTool::Line(count_desc, std::to_string(count == master.fstudys.end() ? 0 : count->second)));
  PanelTool::SetText(*row, "Point", PanelTool::Line(ability_desc, std::to_string(master.GetProp(conf->gain_key))));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->family_cost));
  PanelTool::SetClick(*row, [this, index, conf] { OnStudyItemClick(index, conf); });
  row->SetActive(true);
}

// There is no confirmation step: each click on the row pays family_cost and practises once.
void FamilyControl::OnStudyItemClick(int index, const std::shared_ptr<const StudyItem>& conf) {
  if (!PanelTool::Pay(conf->family_cost)) return;
  const auto gain =
      PanelTool::RollOutcome(data::EventKind::Study, conf->id, conf->thing_rate, conf->gain_key, conf->gain_value);
  // An outcome without a gain shows no toast, yet the practice is still counted and saved below.
  if (gain) PanelTool::Toast(*gain);
  Vesk().Master().AddFstudy(conf->id);
  Vesk().Save();
  // Redrawn after AddFstudy, so the row shows the new count and reads the ability afresh.
  if (StudyList) ShowStudyItem(index, conf);
}

void FamilyControl::OnAddStudy() {
  if (!FstudyControl) return;
  // The refresh is handed over as a callback, so the list is redrawn when FstudyControl calls it
  // and not as soon as Open returns. The callback holds this panel by plain pointer, so the panel
  // must still exist then.
  FstudyControl->Open(std::nullopt, [this] { ShowStudyData(); });
}

}  // namespace tess
