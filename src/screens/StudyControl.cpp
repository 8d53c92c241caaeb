/*
 * Lists the study table and lets the player pay for an entry. OnInit must have read the line texts
 * before OnOpen calls ShowData, which fills one row per study through ShowItem. ShowItem also
 * binds the click, and OnItemClick ends by calling ShowItem again for the same index, so a row is
 * drawn by the same code before and after a purchase.
 */
#include "screens/StudyControl.h"

#include "config/ConfManager.h"
#include "config/StudyItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/EventKind.h"
#include "life/MasterData.h"
#include "screens/PanelTool.h"

namespace tess {

ENGINE_COMPONENT(StudyControl);

namespace {

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

void StudyControl::Fields(engine::FieldList<StudyControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &StudyControl::TitleText);
  f.Add("ListControl", &StudyControl::ListControl);
}

void StudyControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("StudyTitle"));
  count_desc_ = PanelTool::Text("CountDesc");
  ability_desc_ = PanelTool::Text("AbilityDesc");
}

void StudyControl::OnOpen() { ShowData(); }

void StudyControl::ShowData() {
  if (!ListControl) return;
  ListControl->HideChilds();
  int index = 0;
  for (const auto& [id, conf] : ConfManager::Instance().StudyItems) ShowItem(index++, conf);
}

void StudyControl::ShowItem(int index, const ConfPtr<StudyItem>& conf) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  const auto& master = Vesk().Master();
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::SetText(*row, "Count", PanelTool::Line(count_desc_, std::to_string(PanelTool::CountOf(master.studys, conf->id))));
  PanelTool::SetText(*row, "Point", PanelTool::Line(ability_desc_, std::to_string(master.GetProp(conf->gain_key))));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->outside_cost));
  PanelTool::HideChild(*row, "Text");
  // The click keeps its own index and conf, since it runs long after the loop in ShowData has
  // ended.
  PanelTool::SetClick(*row, [this, index, conf] { OnItemClick(index, conf); });
  row->SetActive(true);
}

// A refused payment changes nothing. The study is counted even when the roll gives no gain to
// toast, and it is counted before Save and ShowItem so that both the saved data and the redrawn
// row include it.
void StudyControl::OnItemClick(int index, const ConfPtr<StudyItem>& conf) {
  if (!PanelTool::Pay(conf->outside_cost)) return;
  const auto gain = PanelTool::RollOutcome(data::EventKind::Study, conf->id, conf->thing_rate, conf->gain_key,
                                           conf->gain_value);
  if (gain) PanelTool::Toast(*gain);
  Vesk().Master().AddStudy(conf->id);
  Vesk().Save();
  ShowItem(index, conf);
}

}  // namespace tess
