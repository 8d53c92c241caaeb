/*
 * Lists the policies in force in folding groups by kind and lets the player annul one for a price.
 * ShowData filters the configured policies by the force's own set, ShowKind draws a group's header
 * and grid, and ShowItem fills the cells. A cell's click opens a detail popup whose button pays,
 * removes the policy, saves and hides that cell. The row and cell numbers handed along at drawing
 * time are what lead the button back to the right cell.
 */
#include "screens/PolicyControl.h"

#include <string>

#include "config/ConfManager.h"
#include "config/PolicyItem.h"
#include "config/PolicyKind.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(PolicyControl);

namespace {
data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }
}  // namespace

void PolicyControl::Fields(engine::FieldList<PolicyControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &PolicyControl::TitleText);
  f.Add("ListControl", &PolicyControl::ListControl);
  f.Add("PopupControl", &PolicyControl::PopupControl);
}

void PolicyControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("AlreadyPolicy"));
}

void PolicyControl::OnOpen() { ShowData(); }

void PolicyControl::ShowData() {
  if (!ListControl) return;
  ListControl->HideChilds();
  const auto force = Vesk().MasterForce();
  if (!force) return;
  const auto& conf = ConfManager::Instance();
  // Counts rows, not kinds, and moves by 2 only for a kind that is shown. If three kinds have 2, 0
  // and 1 policies in force, the first takes rows 0 and 1 and the third takes rows 2 and 3.
  int index = 0;
  for (const auto& [kind, row] : conf.PolicyKinds) {
    const auto group = conf.PolicyItem2s.find(kind);
    if (group == conf.PolicyItem2s.end()) continue;
    Policies policies;
    for (const auto& policy : group->second)
      if (force->policys.contains(policy->id)) policies.push_back(policy);
    if (policies.empty()) continue;
    if (tess::ListControl* grid = ShowKind(index, *row, static_cast<int>(policies.size())))
      ShowItem(index + 1, *grid, policies);
    index += 2;
  }
  PanelTool::Rebuild(*ListControl);
}

tess::ListControl* PolicyControl::ShowKind(int index, const PolicyKind& conf, int count) {
  // The index is even here, so halving it gives the group number: row 4 is group 2.
  return PanelTool::ShowKind(*ListControl, index / 2, PanelTool::KindText(conf.name, count));
}

void PolicyControl::ShowItem(int index, tess::ListControl& grid, const Policies& policies) {
  for (int i = 0; i < static_cast<int>(policies.size()); ++i) {
    // The handler keeps its own shared pointer, because the vector is gone once ShowData returns.
    const auto policy = policies[i];
    PanelTool::ShowCell(grid, i, policy->icon, policy->name,
                        [this, index, i, policy] { OnItemClick(index, i, *policy); });
  }
}

void PolicyControl::OnItemClick(int index, int item_index, const PolicyItem& conf) {
  const bool leader = Vesk().Master().IsLeader();
  // The price is picked when the popup opens and copied into the button, so the amount shown is
  // the amount charged.
  const auto& cost = leader ? conf.mannul_cost : conf.cannul_cost;
  tess::PopupControl* popup = PanelTool::Popup(*this, PopupControl);
  PanelTool::ShowDetail(
      popup, conf.name, data::DescribeTool::GetPolicyDesc(conf), conf.icon,
      PanelTool::DetailButton{PanelTool::Text("AnnulDesc"), data::DescribeTool::GetCostDesc(cost),
                              [this, index, item_index, conf = conf, cost = cost, popup] {
                                // The force is fetched again at the press and tested before Pay,
                                // so nothing is charged when there is no force.
                                const auto force = Vesk().MasterForce();
                                if (!force || !PanelTool::Pay(cost)) return;
                                force->DelPolicy(conf);
                                Vesk().Save();
                                PanelTool::Toast(PlaceholderText::Fill(PanelTool::Text("ForceDelPolicy"),
                                                                       {force->Name(), PanelTool::Text(conf.name)}));
                                if (engine::GameObject* row = ListControl->GetChild(index))
                                  if (auto* grid = row->GetComponent<tess::ListControl>()) grid->HideChild(item_index);
                                // The popup cannot be null here: ShowDetail returns before adding
                                // the button when it has none.
                                popup->Close();
                              }});
}

}  // namespace tess
