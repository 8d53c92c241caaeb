/*
 * Lists the works on offer to the master and lets the player pay to do one. ShowData walks the ids
 * in the master's workhs and looks up each row in the configuration, while the count on a row
 * comes from the separate works record. A click pays, rolls the outcome, records the work, saves
 * and redraws that row through ShowItem.
 */
#include "screens/WorkControl.h"

#include "config/ConfManager.h"
#include "config/WorkItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/EventKind.h"
#include "life/MasterData.h"
#include "screens/PanelTool.h"

namespace tess {

ENGINE_COMPONENT(WorkControl);

namespace {

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

void WorkControl::Fields(engine::FieldList<WorkControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &WorkControl::TitleText);
  f.Add("ListControl", &WorkControl::ListControl);
}

void WorkControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("WorkTitle"));
  count_desc_ = PanelTool::Text("CountDesc");
  limit_desc_ = PanelTool::Text("LimitDesc");
}

void WorkControl::OnOpen() { ShowData(); }

void WorkControl::ShowData() {
  if (!ListControl) return;
  ListControl->HideChilds();
  const auto& works = ConfManager::Instance().WorkItems;
  // The index advances only for works that are shown, so an unknown id leaves no empty row: ids 3,
  // 9 and 5 with no row for 9 fill rows 0 and 1.
  int index = 0;
  for (const int id : Vesk().Master().workhs) {
    const auto conf = works.find(id);
    if (conf == works.end()) {
      engine::Log::Error("works: this year's work " + std::to_string(id) + " has no row; left out");
      continue;
    }
    ShowItem(index++, conf->second);
  }
}

void WorkControl::ShowItem(int index, const ConfPtr<WorkItem>& conf) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::SetText(*row, "Count",
                     PanelTool::Line(count_desc_, std::to_string(PanelTool::CountOf(Vesk().Master().works, conf->id))));
  PanelTool::SetText(*row, "Point", PanelTool::Line(limit_desc_, data::DescribeTool::GetLmtDesc(conf->appear_lmt)));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->cost));
  PanelTool::HideChild(*row, "Text");
  PanelTool::SetClick(*row, [this, index, conf] { OnItemClick(index, conf); });
  row->SetActive(true);
}

// Payment comes first, and a refusal leaves the master untouched. AddWork has to precede Save and
// ShowItem, or the saved data and the row's count would lack this work. Nothing here removes the
// id from workhs, so the work can be done again.
void WorkControl::OnItemClick(int index, const ConfPtr<WorkItem>& conf) {
  if (!PanelTool::Pay(conf->cost)) return;
  const auto gain =
      PanelTool::RollOutcome(data::EventKind::Work, conf->id, conf->thing_rate, conf->gain_key, conf->gain_value);
  if (gain) PanelTool::Toast(*gain);
  Vesk().Master().AddWork(conf->id);
  Vesk().Save();
  ShowItem(index, conf);
}

}  // namespace tess
