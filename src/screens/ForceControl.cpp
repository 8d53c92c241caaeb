/*
 * Shows the world's living forces in one of two lists, the ruler's or the subject's, chosen in
 * OnOpen by whether the master is a leader. Both lists are filled by ShowData, and their rows open
 * the same kind of popup through ShowForce, where the master flag decides which extra lines appear
 * and which handler the buttons call. A move-in takes effect on the click. A war is rolled and
 * paid for first, and its effects are applied when the player presses the button in the story
 * panel.
 */
#include "screens/ForceControl.h"

#include <string>
#include <utility>

#include "config/ConfManager.h"
#include "config/ForceItem.h"
#include "config/ForceOprt.h"
#include "config/FormInfo.h"
#include "config/MasterSign.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "flow/ActvtyStory.h"
#include "flow/StageManager.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "life/WorldData.h"
#include "screens/PanelTool.h"
#include "ui/FlowControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(ForceControl);

namespace {

using C = data::LifeConf;
using data::DescribeTool;

// One number picks the FormInfos row (through FormKey), the group of ActvtyCalcs rows and the
// story to open, so all three must be keyed by it.
constexpr int kWar = 53;
// This id and the next are compared with ForceOprt::id, and each counts in one view: the war for a
// ruler, the move-in for a subject.
constexpr int kFightOprt = 1;
constexpr int kMoveinOprt = 2;

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

void ForceControl::Fields(engine::FieldList<ForceControl>& f) {
  f.Inherit<FormControl>();
  f.Add("CostarTitle", &ForceControl::CostarTitle);
  f.Add("MasterTitle", &ForceControl::MasterTitle);
  f.Add("CostarPanel", &ForceControl::CostarPanel);
  f.Add("MasterPanel", &ForceControl::MasterPanel);
  f.Add("CostarList", &ForceControl::CostarList);
  f.Add("MasterList", &ForceControl::MasterList);
  f.Add("PopupControl", &ForceControl::PopupControl);
  f.Add("FlowControl", &ForceControl::FlowControl);
}

void ForceControl::OnInit() {
  const std::string title = PanelTool::Text("ForceTitle");
  if (CostarTitle) CostarTitle->SetText(title);
  if (MasterTitle) MasterTitle->SetText(title);
  popul_desc = PanelTool::Text("PopulDesc");
  gdp_desc = PanelTool::Text("GdpDesc");
  power_desc = PanelTool::Text("PowerDesc");
  stable_desc = PanelTool::Text("StableDesc");
  awaken_desc = PanelTool::Text("AwakenDesc");
  relat_desc = PanelTool::Text("RelatDesc");
}

void ForceControl::OnOpen() {
  if (Vesk().Master().IsLeader()) {
    ShowMasterData();
  } else {
    ShowCostarData();
  }
}

void ForceControl::ShowCostarData() { ShowData(CostarList.Get(), false); }

void ForceControl::ShowMasterData() { ShowData(MasterList.Get(), true); }

void ForceControl::ShowData(tess::ListControl* list, bool master) {
  if (CostarPanel) CostarPanel->SetActive(!master);
  if (MasterPanel) MasterPanel->SetActive(master);
  if (list == nullptr) {
    engine::Log::Error("forces panel without its " + std::string(master ? "ruler's" : "subject's") + " list");
    return;
  }
  list->HideChilds();
  int index = 0;
  // A copy: a war or a move-in started from a row must not change the walk.
  const auto forces = Vesk().World().forces;
  for (const auto& [id, force] : forces) {
    // Skipped forces take no index, so the rows have no gaps: with four living forces, one of them
    // the master's, rows 0 to 2 are used.
    if (!force || force->IsMaster() || force->Death()) continue;
    if (master) {
      ShowMasterItem(index++, force);
    } else {
      ShowCostarItem(index++, force);
    }
  }
}

std::string ForceControl::PopulLine(const data::ForceData& data) const {
  return PanelTool::Line(popul_desc, DescribeTool::ValueAddUnit(data.popul)) + " " +
         PanelTool::Line(gdp_desc, DescribeTool::ValueAddUnit(data.gdp)) + " " +
         PanelTool::Line(power_desc, DescribeTool::ValueAddUnit(data.power));
}

std::string ForceControl::StableLine(const data::ForceData& data) const {
  return PanelTool::Line(stable_desc, std::to_string(data.stable)) + " " +
         PanelTool::Line(awaken_desc, std::to_string(data.awaken));
}

// What both views share: icon, name with level, and the click that opens the force popup.
void ForceControl::ShowItem(engine::GameObject& row, const Force& data) const {
  PanelTool::SetIcon(row, data->icon);
  PanelTool::SetText(row, "Name", data->Name() + "(" + data->Level() + ")");
  PanelTool::SetText(row, "Point", PopulLine(*data));
  row.SetActive(true);
}

void ForceControl::ShowCostarItem(int index, const Force& data) {
  engine::GameObject* row = CostarList->GetChild(index, PanelTool::kInfoItem);
  if (row == nullptr) return;
  ShowItem(*row, data);
  // A history event may have renamed the force and given it a description of its own.
  const bool configured = ConfManager::Instance().ForceItems.contains(data->ident);
  // A force that is absent from ForceItems gets a general text filled with its birth value instead
  // of a description.
  PanelTool::SetText(*row, "Desc",
                     configured ? PanelTool::Text(data->desc)
                                : PlaceholderText::Fill(PanelTool::Text("ForceBuildInfo"), {std::to_string(data->birth)}));
  PanelTool::HideChild(*row, "Count");
  PanelTool::SetText(*row, "Cost", StableLine(*data));
  PanelTool::SetClick(*row, [this, index, data] { OnCostarItemClick(index, data); });
}

void ForceControl::ShowMasterItem(int index, const Force& data) {
  engine::GameObject* row = MasterList->GetChild(index, PanelTool::kInfoItem);
  if (row == nullptr) return;
  ShowItem(*row, data);
  const auto conf = C::Find(ConfManager::Instance().ForceItems, data->ident);
  PanelTool::SetText(*row, "Desc",
                     conf ? PanelTool::Text(conf->desc)
                          : PlaceholderText::Fill(PanelTool::Text("ForceBuildInfo"), {std::to_string(data->birth)}));
  // Cost is taken by the relation in this view, so the stability line goes into Count; the
  // subject's rows put it in Cost and hide Count.
  PanelTool::SetText(*row, "Count", StableLine(*data));
  const auto mine = Vesk().MasterForce();
  // The relation is the one the master's force holds toward this force, and 0 is shown when he has
  // no force.
  PanelTool::SetText(*row, "Cost", relat_desc + "(" + std::to_string(mine ? mine->GetRelat(*data) : 0) + ")");
  PanelTool::SetClick(*row, [this, index, data] { OnMasterItemClick(index, data); });
}

void ForceControl::OnCostarItemClick(int index, const Force& data) { ShowForce(index, data, false); }

void ForceControl::OnMasterItemClick(int index, const Force& data) { ShowForce(index, data, true); }

std::string ForceControl::OprtLine(const data::ForceData& data, const ForceOprt& conf, bool master) const {
  if (!master && conf.id == kMoveinOprt) {
    // The sign the master would hold there, looked up at the joined force's level as the move does.
    const auto& signs = ConfManager::Instance().MasterSign1s;
    // Two lookups at the same level: the master's present sign gives the id of the sign he would
    // get, and that id gives the row whose name is shown. At level 3 with sign 5, a defect of 2 in
    // row 3/5 leads to the name in row 3/2.
    const auto& now = C::Row2(signs, data.level, Vesk().Master().GetProp(data::MasterPropType::Sign), "MasterSign1s");
    const auto& defect = C::Row2(signs, data.level, now->defect, "MasterSign1s");
    return "\n" + C::Mark(PlaceholderText::Fill(PanelTool::Text(conf.desc), {PanelTool::Text(defect->name)}));
  }
  if (master && conf.id == kFightOprt) {
    const auto mine = Vesk().MasterForce();
    // OnMasterOprtClick rolls the war with this same FightRate call, so the popup shows the rate
    // the roll will use as long as neither force changes in between.
    const int rate = mine ? mine->FightRate(data) : 0;
    return "\n" + C::Mark(PlaceholderText::Fill(PanelTool::Text(conf.desc), {std::to_string(rate)}));
  }
  return "";
}

// Works in two passes: the first gathers the text and the buttons of operations whose appear_lmt
// holds, the second opens the popup and adds them. Costs are shown here but tested when a button
// is pressed.
void ForceControl::ShowForce(int index, const Force& data, bool master) {
  tess::PopupControl* popup = Popup();
  if (popup == nullptr) {
    engine::Log::Error("forces panel without a popup");
    return;
  }
  std::string info = data->Desc();
  struct Button {
    std::string name;
    std::string cost;
    ConfPtr<ForceOprt> conf;
  };
  std::vector<Button> buttons;
  // Every lookup comes first, so a table fault leaves no half-built popup behind.
  for (const auto& [id, conf] : ConfManager::Instance().ForceOprts) {
    if (!Vesk().CheckLmt(conf->appear_lmt)) continue;
    info += OprtLine(*data, *conf, master);
    buttons.push_back({conf->name, DescribeTool::GetCostDesc(conf->cost), conf});
  }
  popup->Open();
  popup->SetTitle(data->Name()).ShowIcon(data->icon).ShowClose();
  for (const auto& button : buttons) {
    // The handler runs after the buttons vector is gone, so it captures a copy of the shared
    // pointer.
    const auto conf = button.conf;
    popup->AddButton(button.name, button.cost, [this, index, data, conf, master] {
      if (master) {
        OnMasterOprtClick(index, data, *conf);
      } else {
        OnCostarOprtClick(index, data, *conf);
      }
    });
  }
  popup->SetContent(info).StartShow();
}

// After a move-in the whole list is refilled, because ShowData leaves out the master's force and
// the move can change which one that is.
void ForceControl::OnCostarOprtClick(int, const Force& data, const ForceOprt& conf) {
  if (!PanelTool::Pay(conf.cost)) return;
  if (conf.id == kMoveinOprt) {
    Vesk().Master().DoMovein(data);
    if (auto* popup = Popup()) popup->Close();
    ShowCostarData();
  }
  Vesk().Save();
}

void ForceControl::OnMasterOprtClick(int index, const Force& data, const ForceOprt& conf) {
  if (conf.id != kFightOprt) {
    if (PanelTool::Pay(conf.cost)) Vesk().Save();
    return;
  }
  // Everything the war needs is found before paying, its outcome row too, as a rising's are.
  const auto mine = Vesk().MasterForce();
  if (!mine || Flow() == nullptr || !ConfManager::Instance().FormInfos.contains(ActvtyStory::FormKey(kWar))) {
    engine::Log::Error("forces panel: no force, story panel or \"" + ActvtyStory::FormKey(kWar) + "\" for a war");
    return;
  }
  // The outcome is settled before payment: FightCalc turns the rate into a branch, and the branch
  // picks the row of effects. A missing row stops the war here at no cost.
  const int branch = mine->FightCalc(mine->FightRate(*data));
  auto calc = C::Find2(ConfManager::Instance().ActvtyCalcs, kWar, branch);
  if (!calc) {
    engine::Log::Error("forces panel: ActvtyCalcs has no war outcome " + std::to_string(branch));
    return;
  }
  if (!PanelTool::Pay(conf.cost)) return;
  if (auto* popup = Popup()) popup->Close();
  OnFightOprt(index, data, branch, std::move(calc));
  // This stores the payment; the effects of the war are saved later, by the story panel's button.
  Vesk().Save();
}

void ForceControl::OnFightOprt(int index, const Force& data, int branch, std::shared_ptr<const ActvtyCalc> calc) {
  const auto mine = Vesk().MasterForce();
  tess::FlowControl* flow = Flow();
  if (!mine || flow == nullptr || !calc) return;
  const auto form = C::Row(ConfManager::Instance().FormInfos, ActvtyStory::FormKey(kWar), "FormInfos");
  // A branch above 0 is a win. Branch 1 shows the name of the master's force, the form's first
  // button and an updated row; branch 0 shows the enemy's name and the second button, and leaves
  // the row alone.
  const bool won = branch > 0;
  ActvtyStory::Open(*flow, *form, kWar, branch, {mine->Name() + PanelTool::Text("AttackDesc") + data->Name()});
  flow->AddContent(PlaceholderText::Fill(PanelTool::Text("ForceWin"), {won ? mine->Name() : data->Name()}));
  flow->AddButton(won ? form->first : form->second, [this, flow, mine, data, calc, won, index] {
    // Runs for a loss as well as a win, since the branch has already chosen the matching effects.
    // The captured shared pointers keep both forces and the effects row alive until the press.
    mine->DoFight(data, *calc);
    Vesk().Save();
    flow->Close();
    if (!won || !MasterList) return;
    // A force destroyed by the war loses its row; a survivor is drawn again at the same index with
    // its new values.
    if (data->Death()) {
      MasterList->HideChild(index);
    } else {
      ShowMasterItem(index, data);
    }
  });
  flow->StartShow();
}

tess::PopupControl* ForceControl::Popup() const { return PanelTool::Popup(*this, PopupControl); }

// A panel set on this control wins over the stage's. The result is null when neither exists, which
// OnMasterOprtClick tests before paying.
tess::FlowControl* ForceControl::Flow() const {
  if (FlowControl) return FlowControl.Get();
  auto* stage = StageManager::Instance();
  return stage != nullptr && stage->FlowControl ? stage->FlowControl.Get() : nullptr;
}

}  // namespace tess
