/*
 * Sells posts by career level: it lists the levels whose buy value is above zero and gives each
 * row a click that buys. The direction read on opening stays in chase_dirct, and the click
 * combines it with the level to find the posts to draw from. The post is drawn first, then the
 * price is paid, the gain applied and saved, and last the post is announced as an event and the
 * panel closes.
 */
#include "screens/ChaseControl.h"

#include <string>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/DirctType.h"
#include "life/EventArgs.h"
#include "life/LifeConf.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(ChaseControl);

void ChaseControl::Fields(engine::FieldList<ChaseControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &ChaseControl::TitleText);
  f.Add("NoticeText", &ChaseControl::NoticeText);
  f.Add("ListControl", &ChaseControl::ListControl);
  f.Add("PopupControl", &ChaseControl::PopupControl);
}

void ChaseControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("ChaseTitle"));
  if (NoticeText) NoticeText->SetText(PanelTool::Text("ChaseNotice"));
  wage_desc = PanelTool::Text("CareerWage");
}

void ChaseControl::OnOpen() {
  chase_dirct = GetParam<int>("dirct", static_cast<int>(data::DirctType::政));
  if (!ListControl) return;
  ListControl->HideChilds();
  int index = 0;
  for (const auto& [id, level] : ConfManager::Instance().CareerLevels) {
    // The index advances only for levels on sale, so skipped levels leave no gaps between rows.
    if (level->buy > 0) ShowItem(index++, level);
  }
}

void ChaseControl::ShowItem(int index, const ConfPtr<CareerLevel>& level) {
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::SetIcon(*row, level->icon);
  PanelTool::SetText(*row, "Name", PanelTool::Text(level->name));
  PanelTool::HideChild(*row, "Desc");
  PanelTool::HideChild(*row, "Count");
  PanelTool::SetText(*row, "Point", PanelTool::Line(wage_desc, std::to_string(level->wage)));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(level->buy_cost));
  // Capturing level by value gives the handler its own ConfPtr instead of a reference into the
  // configuration table.
  PanelTool::SetClick(*row, [this, level] { OnItemClick(*level); });
  row->SetActive(true);
}

void ChaseControl::OnItemClick(const CareerLevel& level) {
  // Groups are keyed by direction times 100 plus level, so direction 4 and level 3 look up 403.
  // Levels must stay below 100, or the keys of two directions would overlap.
  const auto* group = data::LifeConf::Group(ConfManager::Instance().CareerItem2s, chase_dirct * 100 + level.level);
  // A missing group and a draw without a result both leave post null, so one check below covers
  // the two.
  const auto post = group == nullptr ? nullptr
                                     : data::LifeConf::PickValue(*group, [](const auto& item) { return item->weight; });
  if (!post) {
    // Drawn before paying: a level without a post to offer must not take the money.
    engine::Log::Error("post purchase: no post of level " + std::to_string(chase_dirct * 100 + level.level));
    PanelTool::LimitToast();
    return;
  }
  // A payment that fails leaves the panel open, with no gain and no event; the drawn post is
  // dropped.
  if (!PanelTool::Pay(level.buy_cost)) return;
  auto& vesk = data::DataManager::Instance().VeskData();
  vesk.DoGain(level.buy_gain);
  vesk.Save();
  const std::string gain = data::DescribeTool::GetGainDesc(level.buy_gain);
  if (!gain.empty()) PanelTool::Toast(gain);
  vesk.DoEventNotify("PostAppoint", data::EventArgs{{"conf", post}});
  Close();
}

}  // namespace tess
