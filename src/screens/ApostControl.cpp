/*
 * Lists the posts of one direction as a header and a grid of cells for each career level. The
 * direction arrives as an open parameter, and a cell's click passes the post's name, description
 * and icon to the popup.
 */
#include "screens/ApostControl.h"

#include <string>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "life/DescribeTool.h"
#include "life/DirctType.h"
#include "life/LifeConf.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(ApostControl);

void ApostControl::Fields(engine::FieldList<ApostControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &ApostControl::TitleText);
  f.Add("ListControl", &ApostControl::ListControl);
  f.Add("PopupControl", &ApostControl::PopupControl);
}

void ApostControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("AllPost"));
}

void ApostControl::OnOpen() {
  if (!ListControl) return;
  const int dirct = GetParam<int>("dirct", static_cast<int>(data::DirctType::政));
  const auto& conf = ConfManager::Instance();
  auto& list = *ListControl;
  list.HideChilds();
  int k = 0;
  for (const auto& [level_id, level] : conf.CareerLevels) {
    // The key packs direction and level into one number: direction 4 with level 3 looks up 403.
    // Levels must stay below 100, or they would run into the next direction's keys.
    const auto* posts = data::LifeConf::Group(conf.CareerItem2s, dirct * 100 + level->level);
    const int count = posts == nullptr ? 0 : static_cast<int>(posts->size());
    // The header is drawn before the empty check, so a level without posts still shows its name
    // with a count of 0.
    tess::ListControl* cells = PanelTool::ShowKind(list, k++, PanelTool::KindText(level->name, count));
    if (cells == nullptr || posts == nullptr) continue;
    int i = 0;
    for (const auto& [post_id, post] : *posts) {
      PanelTool::ShowCell(*cells, i++, post->icon, post->name, [this, post] {
        PanelTool::ShowDetail(PanelTool::Popup(*this, PopupControl), post->name, data::DescribeTool::GetPostDesc(*post),
                              post->icon);
      });
    }
  }
  PanelTool::Rebuild(list);
}

}  // namespace tess
