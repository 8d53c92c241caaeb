/*
 * Lists the study directions missing from the family's set and founds one once the player
 * confirms. OnInit loads the fixed texts, and OnOpen clears the list and refills it from the
 * config table. A row click checks the build condition, then opens a confirm popup whose callback,
 * Build, takes the payment, stores the direction and saves. The row's index and config travel
 * through these callbacks, so Build can hide the very row that was clicked.
 */
#include "screens/FstudyControl.h"

#include <string>

#include "config/ConfManager.h"
#include "config/StudyItem.h"
#include "engine/ComponentRegistry.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(FstudyControl);

namespace {

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

void FstudyControl::Fields(engine::FieldList<FstudyControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &FstudyControl::TitleText);
  f.Add("ListControl", &FstudyControl::ListControl);
  f.Add("PopupControl", &FstudyControl::PopupControl);
}

void FstudyControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("FstudyTitle"));
  limit_desc = PanelTool::Text("LimitDesc");
}

void FstudyControl::OnOpen() {
  if (!ListControl) return;
  ListControl->HideChilds();
  ShowData();
}

void FstudyControl::ShowData() {
  if (!ListControl) return;
  const auto& studys = Vesk().Family().studys;
  int index = 0;
  // The index advances only for directions that are listed, so rows have no gaps: with ids 1, 2, 3
  // and 2 already taken up, 1 gets row 0 and 3 gets row 1.
  for (const auto& [id, conf] : ConfManager::Instance().StudyItems) {
    if (studys.count(id) == 0) ShowItem(index++, conf);
  }
}

void FstudyControl::ShowItem(int index, const std::shared_ptr<const StudyItem>& conf) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::HideChild(*row, "Count");
  PanelTool::SetText(*row, "Point", PanelTool::Line(limit_desc, data::DescribeTool::GetLmtDesc(conf->build_lmt)));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->build_cost));
  // Capturing the shared pointer keeps the config row alive for as long as the handler exists.
  PanelTool::SetClick(*row, [this, index, conf] { OnItemClick(index, conf); });
  row->SetActive(true);
}

void FstudyControl::OnItemClick(int index, const std::shared_ptr<const StudyItem>& conf) {
  // ShowItem only prints the condition; it is enforced here, before a price is asked.
  if (!Vesk().CheckLmt(conf->build_lmt)) {
    PanelTool::LimitToast();
    return;
  }
  PanelTool::ShowConfirm(PanelTool::Popup(*this, PopupControl), "CreateFstudy",
                         {PanelTool::Text(conf->name), PanelTool::Text(conf->desc),
                          data::DescribeTool::GetCostDesc(conf->build_cost)},
                         [this, index, conf] { Build(index, *conf); });
}

void FstudyControl::Build(int index, const StudyItem& conf) {
  // Payment comes first: a refusal returns before the study is added or saved.
  if (!PanelTool::Pay(conf.build_cost)) return;  // the popup stays for another try
  Vesk().Family().AddStudy(conf.id);
  Vesk().Save();
  Vesk().DoNoteNotify(PlaceholderText::Format(PanelTool::Text("BuildFstudyNote"), PanelTool::Text(conf.name)));
  if (ListControl) ListControl->HideChild(index);
  if (auto* popup = PanelTool::Popup(*this, PopupControl)) popup->Close();
}

}  // namespace tess
