/*
 * Lists the signs that belong to the level of the master's force, in one headed group for each
 * family level configured there. ShowData walks the family levels, ShowKind makes a heading and
 * returns the grid under it, and ShowItem fills that grid with cells that open a detail popup. The
 * list is rebuilt once the groups are filled.
 */
#include "screens/FsignControl.h"

#include <string>

#include "config/ConfManager.h"
#include "config/FamilyLevel.h"
#include "config/MasterSign.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(FsignControl);

using C = data::LifeConf;

void FsignControl::Fields(engine::FieldList<FsignControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &FsignControl::TitleText);
  f.Add("ListControl", &FsignControl::ListControl);
  f.Add("PopupControl", &FsignControl::PopupControl);
}

void FsignControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("AllSign"));
}

void FsignControl::OnOpen() { ShowData(); }

void FsignControl::ShowData() {
  if (!ListControl) return;
  ListControl->HideChilds();
  const auto force = data::DataManager::Instance().VeskData().MasterForce();
  // The list has been cleared by now, so a master without a force sees it empty.
  if (!force) {
    engine::Log::Error("signs: the master stands in no force");
    return;
  }
  const int level = force->level;
  const auto& conf = ConfManager::Instance();
  const auto& families = C::Row(conf.FamilyLevels, level, "FamilyLevels");
  const auto& signs = C::Row(conf.MasterSign2s, level, "MasterSign2s");
  int index = 0;
  for (const auto& [family_level, row] : families) {
    const auto& group = C::Row(signs, family_level, "MasterSign2s");
    if (tess::ListControl* grid = ShowKind(index, *row, static_cast<int>(group.size()))) ShowItem(*grid, group);
    // The index moves in steps of two and ShowKind halves it, so 0, 2 and 4 become groups 0, 1 and
    // 2; change both together.
    index += 2;
  }
  PanelTool::Rebuild(*ListControl);
}

tess::ListControl* FsignControl::ShowKind(int index, const FamilyLevel& conf, int count) {
  return PanelTool::ShowKind(*ListControl, index / 2, PanelTool::KindText(conf.name, count));
}

void FsignControl::ShowItem(tess::ListControl& grid, const Signs& signs) {
  for (int i = 0; i < static_cast<int>(signs.size()); ++i) {
    const auto sign = signs[i];
    // The handler keeps its own shared pointer to the sign, as it runs after the loop has ended.
    PanelTool::ShowCell(grid, i, sign->icon, sign->name, [this, i, sign] { OnItemClick(i, *sign); });
  }
}

void FsignControl::OnItemClick(int, const MasterSign& conf) {
  PanelTool::ShowDetail(PanelTool::Popup(*this, PopupControl), conf.name, data::DescribeTool::GetSignDesc(conf), conf.icon);
}

}  // namespace tess
