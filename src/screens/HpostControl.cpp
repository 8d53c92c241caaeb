/*
 * Fills a list with those posts from the master's record that belong to one direction. OnInit
 * caches the labels; OnOpen does the rest, resolving each stored id to its config row, filtering
 * by direction and drawing what passes. The direction comes from the opening parameters, which
 * OfficeControl sends as an int.
 */
#include "screens/HpostControl.h"

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "life/DataManager.h"
#include "life/DirctType.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"

namespace tess {

ENGINE_COMPONENT(HpostControl);

void HpostControl::Fields(engine::FieldList<HpostControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &HpostControl::TitleText);
  f.Add("ListControl", &HpostControl::ListControl);
}

void HpostControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("HisPost"));
  level_desc = PanelTool::Text("CareerLevel");
  wage_desc = PanelTool::Text("CareerWage");
}

void HpostControl::OnOpen() {
  if (!ListControl) return;
  const int dirct = GetParam<int>("dirct", static_cast<int>(data::DirctType::政));
  const auto& conf = ConfManager::Instance();
  ListControl->HideChilds();
  int index = 0;
  for (const int id : data::DataManager::Instance().VeskData().Master().posts) {
    const auto post = data::LifeConf::Find(conf.CareerItem1s, id);
    if (!post) {
      engine::Log::Error("posts held: post " + std::to_string(id) + " has no row; it is left out");
      continue;
    }
    // A post's level packs two values: 403 gives direction 4 from 403 / 100 and career level 3
    // from 403 % 100.
    if (post->level / 100 != dirct) continue;
    engine::GameObject* row = ListControl->GetChild(index++, PanelTool::kMainItem);
    if (row == nullptr) return;
    PanelTool::FillMain(*row, post->icon, post->name, post->desc);
    // A missing career level does not drop the post: it is listed with an empty level name and a
    // wage of 0.
    const auto level = data::LifeConf::Find(conf.CareerLevels, post->level % 100);
    PanelTool::SetText(*row, "Count", PanelTool::Line(level_desc, level ? PanelTool::Text(level->name) : ""));
    PanelTool::SetText(*row, "Point", PanelTool::Line(wage_desc, std::to_string(level ? level->wage : 0)));
    PanelTool::HideChild(*row, "Cost");
    PanelTool::SetClick(*row, [] {});
    row->SetActive(true);
  }
}

}  // namespace tess
