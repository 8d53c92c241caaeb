/*
 * Lists the candidates held by the master and lets the player marry one through a popup. A click
 * on a row opens the popup with a button for each operation that currently applies, and a button
 * pays, hands the candidate to the master as wife or lover, hides the row and saves. The row index
 * and the candidate travel through both callbacks, so the last step still knows which row to hide.
 */
#include "screens/CostarControl.h"

#include "config/ConfManager.h"
#include "config/FigureOprt.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(CostarControl);

namespace {

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

// Marry as wife or empress; take as concubine or consort.
bool MakesWife(int id) { return id == 3 || id == 5; }
bool MakesLover(int id) { return id == 4 || id == 6; }

}  // namespace

void CostarControl::Fields(engine::FieldList<CostarControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &CostarControl::TitleText);
  f.Add("ListControl", &CostarControl::ListControl);
  f.Add("PopupControl", &CostarControl::PopupControl);
}

void CostarControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("CostarTitle"));
  age_desc = PanelTool::Text("AgeDesc");
  char_desc = PanelTool::Text("CharDesc");
}

void CostarControl::OnOpen() { ShowData(); }

void CostarControl::ShowData() {
  if (!ListControl) return;
  ListControl->HideChilds();
  int index = 0;
  for (const auto& candidate : Vesk().Master().beautys) {
    // An empty entry is skipped without using up an index, so the rows stay contiguous.
    if (candidate) ShowItem(index++, candidate);
  }
}

void CostarControl::ShowItem(int index, const Candidate& candidate) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::SetIcon(*row, candidate->head);
  PanelTool::SetText(*row, "Name", PanelTool::Text(candidate->Name()));
  PanelTool::SetText(*row, "Desc", candidate->Face());
  PanelTool::SetText(*row, "Count", PanelTool::Line(age_desc, std::to_string(candidate->Age())));
  PanelTool::SetText(*row, "Point", PanelTool::Line(char_desc, candidate->Char()));
  PanelTool::HideChild(*row, "Cost");
  // The handler shares ownership of the candidate, which therefore stays alive for a later click
  // even if the master's list drops it meanwhile.
  PanelTool::SetClick(*row, [this, index, candidate] { OnItemClick(index, candidate); });
  row->SetActive(true);
}

void CostarControl::OnItemClick(int index, const Candidate& candidate) {
  auto* popup = PanelTool::Popup(*this, PopupControl);
  if (popup == nullptr) {
    engine::Log::Error("candidates: no popup for " + candidate->Name());
    return;
  }
  popup->Open();
  popup->SetTitle(candidate->Name()).SetContent(candidate->Simple()).ShowIcon(candidate->head).ShowClose();
  const auto& vesk = Vesk();
  for (const auto& [id, op] : ConfManager::Instance().FigureOprts) {
    // An operation needs a non-zero costar mark and a met appear_lmt1. This is tested when the
    // popup opens, so the buttons reflect the state at that moment.
    if (!op || op->costar == 0 || !vesk.CheckLmt(op->appear_lmt1)) continue;
    popup->AddButton(op->name, data::DescribeTool::GetCostDesc(op->cost),
                     [this, index, candidate, op = op] { OnOprtClick(index, candidate, *op); });
  }
  popup->StartShow();
}

void CostarControl::OnOprtClick(int index, const Candidate& candidate, const FigureOprt& op) {
  // When the payment fails, nothing has changed yet and the popup stays open for another choice.
  if (!PanelTool::Pay(op.cost)) return;
  auto& master = Vesk().Master();
  // Ids 3 and 5 lead to MakeWife, 4 and 6 to MakeLover. Only these four close the popup and hide
  // the row.
  if (MakesWife(op.id) || MakesLover(op.id)) {
    if (MakesWife(op.id)) {
      master.MakeWife(candidate, op);
    } else {
      master.MakeLover(candidate, op);
    }
    if (auto* popup = PanelTool::Popup(*this, PopupControl)) popup->Close();
    // Only this row is hidden and the list is not rebuilt, so the other rows keep the index their
    // handlers captured.
    ListControl->HideChild(index);
  }
  // Saved last, so that the payment and the change to the master are both made by then.
  Vesk().Save();
}

}  // namespace tess
