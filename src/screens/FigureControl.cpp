/*
 * Fills three lists from the player's data and lets the player act on a chosen row. Met figures
 * and followers are stored as ids, so a row is built from the configuration row its id leads to,
 * and an id without one is skipped. A click on a met figure opens a popup whose buttons lead to
 * the operation handlers, which take the cost, change the master's data, close the popup, update
 * the one affected row and save. A click on a follower just shows his details. OnInit has to run
 * before a list is filled, since the row labels are cached there.
 */
#include "screens/FigureControl.h"

#include <vector>

#include "config/ConfManager.h"
#include "config/FigureItem.h"
#include "config/FigureOprt.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/FamilyData.h"
#include "life/FigureTool.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(FigureControl);
ENGINE_ACTION(FigureControl, OnMaleClick);
ENGINE_ACTION(FigureControl, OnFemaleClick);
ENGINE_ACTION(FigureControl, OnLowerClick);

namespace {

// Is compares these values with FigureOprt::id, so they must match the ids in the FigureOprts
// table. 娶妻 and 娶后 both end in MakeWife, 纳妾 and 纳妃 both in MakeLover; the first of each pair also
// has a condition of the figure's own.
enum class FigureOprtType { 谈心 = 1, 收服 = 2, 娶妻 = 3, 纳妾 = 4, 娶后 = 5, 纳妃 = 6 };

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

bool Is(const FigureOprt& op, FigureOprtType type) { return op.id == static_cast<int>(type); }

// The figure's row of the story, or nullptr (logged) for an id the story no longer has.
std::shared_ptr<const FigureItem> FindFigure(int id) {
  const auto& figures = ConfManager::Instance().FigureItem1s;
  const auto found = figures.find(id);
  // A key that holds a null row counts as missing too, so callers need to test just the returned
  // pointer.
  if (found == figures.end() || !found->second) {
    engine::Log::Error("figures: the story has no figure " + std::to_string(id));
    return nullptr;
  }
  return found->second;
}

}  // namespace

void FigureControl::Fields(engine::FieldList<FigureControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &FigureControl::TitleText);
  f.Add("MaleText", &FigureControl::MaleText);
  f.Add("FemaleText", &FigureControl::FemaleText);
  f.Add("LowerText", &FigureControl::LowerText);
  f.Add("ChooseColor", &FigureControl::ChooseColor);
  f.Add("NormalColor", &FigureControl::NormalColor);
  f.Add("MalePanel", &FigureControl::MalePanel);
  f.Add("FemalePanel", &FigureControl::FemalePanel);
  f.Add("LowerPanel", &FigureControl::LowerPanel);
  f.Add("MaleList", &FigureControl::MaleList);
  f.Add("FemaleList", &FigureControl::FemaleList);
  f.Add("LowerList", &FigureControl::LowerList);
  f.Add("PopupControl", &FigureControl::PopupControl);
}

void FigureControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("FigureTitle"));
  if (MaleText) MaleText->SetText(PanelTool::Text("MaleDesc"));
  if (FemaleText) FemaleText->SetText(PanelTool::Text("FemaleDesc"));
  if (LowerText) LowerText->SetText(PanelTool::Text("LowerDesc"));
  age_desc = PanelTool::Text("AgeDesc");
  face_desc = PanelTool::Text("FaceDesc");
  vict_desc = PanelTool::Text("VictDesc");
  trait_desc = PanelTool::Text("TraitDesc");
  relat_desc = PanelTool::Text("RelatDesc");
}

void FigureControl::OnOpen() { ShowMaleData(); }

// Titles and panels are listed in the same order, so one index picks both: 0 men, 1 women, 2
// followers.
void FigureControl::ChooseTab(std::size_t index) {
  PanelTool::ChooseTab({MaleText, FemaleText, LowerText}, {MalePanel, FemalePanel, LowerPanel}, index,
                       ChooseColor, NormalColor);
}

void FigureControl::ShowMaleData() {
  ChooseTab(0);
  if (MaleList) ShowMetData(*MaleList, true);
}

void FigureControl::ShowFemaleData() {
  ChooseTab(1);
  if (FemaleList) ShowMetData(*FemaleList, false);
}

// Hiding the rows first keeps leftovers of a longer list out of sight. The index grows just for
// figures that pass the filter: with a man, a woman and a man met in that order, the men's tab
// uses rows 0 and 1.
void FigureControl::ShowMetData(ListControl& list, bool male) {
  list.HideChilds();
  int index = 0;
  for (const auto& [id, points] : Vesk().Master().figures) {
    const auto conf = FindFigure(id);
    if (!conf || (conf->sex != 0) != male) continue;
    if (male) {
      ShowMaleItem(index++, conf, points);
    } else {
      ShowFemaleItem(index++, conf, points);
    }
  }
}

void FigureControl::ShowMaleItem(int index, const Figure& conf, int points) {
  if (MaleList) ShowMetItem(*MaleList, index, conf, points, true);
}

void FigureControl::ShowFemaleItem(int index, const Figure& conf, int points) {
  if (FemaleList) ShowMetItem(*FemaleList, index, conf, points, false);
}

void FigureControl::ShowMetItem(ListControl& list, int index, const Figure& conf, int points, bool male) {
  engine::GameObject* row = list.GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::SetIcon(*row, conf->head);
  PanelTool::SetText(*row, "Name",
                     data::FigureTool::Name(*conf) + "(" + std::to_string(data::FigureTool::Age(*conf)) + ")");
  PanelTool::SetText(*row, "Desc", PanelTool::Text(conf->desc));
  PanelTool::SetText(*row, "Count",
                     male ? PanelTool::Line(vict_desc, data::DescribeTool::GetLmtDesc(conf->vict_cond))
                          : PanelTool::Line(face_desc, data::FigureTool::Face(*conf)));
  PanelTool::SetText(*row, "Point", PanelTool::Line(trait_desc, data::VeskTool::GetTraitName(conf->trait)));
  PanelTool::SetText(*row, "Cost", PanelTool::Line(relat_desc, std::to_string(points)));
  // The points are not captured, so a talk cannot leave the handler with an old number.
  PanelTool::SetClick(*row, [this, index, conf, male] {
    if (male) {
      OnMaleItemClick(index, conf);
    } else {
      OnFemaleItemClick(index, conf);
    }
  });
  row->SetActive(true);
}

void FigureControl::ShowLowerData() {
  ChooseTab(2);
  if (!LowerList) return;
  LowerList->HideChilds();
  int index = 0;
  for (const int id : Vesk().Master().lowers) {
    if (const auto conf = FindFigure(id)) ShowLowerItem(index++, conf);
  }
}

void FigureControl::ShowLowerItem(int index, const Figure& conf) {
  engine::GameObject* row = LowerList->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::SetIcon(*row, conf->head);
  PanelTool::SetText(*row, "Name", data::FigureTool::Name(*conf));
  PanelTool::SetText(*row, "Desc", PanelTool::Text(conf->desc));
  // The age is counted from the current year: a follower born in 970 shows 30 in the year 1000.
  PanelTool::SetText(*row, "Count", PanelTool::Line(age_desc, std::to_string(Vesk().Year() - conf->birth)));
  PanelTool::SetText(*row, "Point", PanelTool::Line(trait_desc, data::VeskTool::GetTraitName(conf->trait)));
  // Followers use the same row template as met figures, but lowers holds bare ids, with no
  // relation points for this line.
  PanelTool::HideChild(*row, "Cost");
  PanelTool::SetClick(*row, [this, conf] { OnLowerItemClick(conf); });
  row->SetActive(true);
}

void FigureControl::OnLowerItemClick(const Figure& conf) {
  PanelTool::ShowDetail(PanelTool::Popup(*this, PopupControl), data::FigureTool::Name(*conf),
                        data::FigureTool::Desc(*conf), conf->head);
}

void FigureControl::OnMetItemClick(int index, const Figure& conf, bool male) {
  auto* popup = PanelTool::Popup(*this, PopupControl);
  if (popup == nullptr) {
    engine::Log::Error("figures: no popup for " + data::FigureTool::Name(*conf));
    return;
  }
  popup->Open();
  popup->SetTitle(data::FigureTool::Name(*conf))
      .SetContent(data::FigureTool::Desc(*conf) + "\n" + PanelTool::Text(male ? "FigureMaleTip" : "FigureFemaleTip"))
      .ShowIcon(conf->head)
      .ShowClose();
  const auto& vesk = Vesk();
  for (const auto& [id, op] : ConfManager::Instance().FigureOprts) {
    // Two limits decide whether a button appears: appear_lmt1 is judged against the player's data,
    // appear_lmt2 against this figure. The cost is not tested here, so an operation the master
    // cannot afford still gets its button and is refused by PayUnder on the click.
    if (!op || !vesk.CheckLmt(op->appear_lmt1) || !data::FigureTool::CheckLmt(*conf, op->appear_lmt2)) continue;
    popup->AddButton(op->name, data::DescribeTool::GetCostDesc(op->cost),
                     [this, index, conf, op = op, male] {
                       if (male) {
                         OnMaleOprtClick(index, conf, op);
                       } else {
                         OnFemaleOprtClick(index, conf, op);
                       }
                     });
  }
  popup->StartShow();
}

// A refused payment returns before Save, as nothing has changed by then. Winning him over hides
// his row, while a talk keeps it and draws it again with the new points.
void FigureControl::OnMaleOprtClick(int index, const Figure& conf, const Oprt& op) {
  // The win-over condition his row shows is the one the master must meet.
  if (!PayUnder(*op, Is(*op, FigureOprtType::收服) ? &conf->vict_cond : nullptr)) return;
  auto& master = Vesk().Master();
  if (Is(*op, FigureOprtType::收服)) {
    master.MakeLower(*conf, *op);
    ClosePopup();
    UseUpRow(MaleList.Get(), index);
  } else if (Is(*op, FigureOprtType::谈心)) {
    master.HaveTalk(*conf, *op);
    ClosePopup();
    RefillMetRow(index, conf, true);
  }
  Vesk().Save();
}

void FigureControl::OnFemaleOprtClick(int index, const Figure& conf, const Oprt& op) {
  // 娶后 and 纳妃 have no condition here, so PayUnder gets nullptr and checks the cost alone.
  const LimitList* condition = Is(*op, FigureOprtType::娶妻)   ? &conf->wife_cond
                               : Is(*op, FigureOprtType::纳妾) ? &conf->lover_cond
                                                               : nullptr;
  const bool joins = Is(*op, FigureOprtType::娶妻) || Is(*op, FigureOprtType::娶后) || Is(*op, FigureOprtType::纳妾) ||
                     Is(*op, FigureOprtType::纳妃);
  // She would join under her own figure id; one already in the family is refused before paying.
  if (joins && Vesk().Family().costars.contains(conf->id)) {
    PanelTool::Toast(PlaceholderText::Fill(PanelTool::Text("FigureInFamily"), {data::FigureTool::Name(*conf)}));
    return;
  }
  if (!PayUnder(*op, condition)) return;
  auto& master = Vesk().Master();
  if (Is(*op, FigureOprtType::谈心)) {
    master.HaveTalk(*conf, *op);
    ClosePopup();
    RefillMetRow(index, conf, false);
  } else if (Is(*op, FigureOprtType::娶妻) || Is(*op, FigureOprtType::娶后)) {
    master.MakeWife(*conf, *op);
    ClosePopup();
    UseUpRow(FemaleList.Get(), index);
  } else if (Is(*op, FigureOprtType::纳妾) || Is(*op, FigureOprtType::纳妃)) {
    master.MakeLover(*conf, *op);
    ClosePopup();
    UseUpRow(FemaleList.Get(), index);
  }
  Vesk().Save();
}

// Both checks come before DoCost, so a refusal takes nothing. When the cost and the condition both
// fail, the player sees the message about the cost, which is tested first.
bool FigureControl::PayUnder(const FigureOprt& op, const LimitList* condition) {
  std::string error;
  if (!Vesk().CanCost(op.cost, error)) {
    PanelTool::Toast(error);
    return false;
  }
  if (condition != nullptr && !Vesk().CheckLmt(*condition)) {
    PanelTool::LimitToast();
    return false;
  }
  Vesk().DoCost(op.cost);
  return true;
}

// The points are read again from the master's map, since the number the row was filled with dates
// from before the talk. If the figure is gone from the map, the row is left as it stands.
void FigureControl::RefillMetRow(int index, const Figure& conf, bool male) {
  const auto& figures = Vesk().Master().figures;
  const auto met = figures.find(conf->id);
  if (met == figures.end()) return;
  if (male) {
    ShowMaleItem(index, conf, met->second);
  } else {
    ShowFemaleItem(index, conf, met->second);
  }
}

// One row is hidden and the list is not refilled, so the indices held by the other rows' handlers
// still fit. Rows are numbered afresh when the tab is next shown.
void FigureControl::UseUpRow(ListControl* list, int index) {
  if (list != nullptr) list->HideChild(index);
}

void FigureControl::ClosePopup() {
  if (auto* popup = PanelTool::Popup(*this, PopupControl)) popup->Close();
}

}  // namespace tess
