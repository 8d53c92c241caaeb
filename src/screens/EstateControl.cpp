/*
 * Switches between two lists, the estates the master owns and those that can still be built, with
 * one panel visible at a time. A click on an owned row shows its details with an optional upgrade,
 * and a click on a buildable row asks for confirmation. Both paths fix the price when the popup
 * opens, then pay, store the new level, save, send a note and update just the affected row.
 * Returning from the build list rebuilds the owned list, which is how a newly built estate appears
 * there.
 */
#include "screens/EstateControl.h"

#include <optional>
#include <string>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/LifeConf.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(EstateControl);
ENGINE_ACTION(EstateControl, OnAddClick);
ENGINE_ACTION(EstateControl, OnNewClose);

namespace {

using C = data::LifeConf;

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

// The ruler's price or everybody else's, chosen when a popup opens.
const data::IntMap& CostFor(const data::IntMap& ruler, const data::IntMap& other) {
  return Vesk().Master().IsLeader() ? ruler : other;
}

}  // namespace

void EstateControl::Fields(engine::FieldList<EstateControl>& f) {
  f.Inherit<FormControl>();
  f.Add("NowTitle", &EstateControl::NowTitle);
  f.Add("NewTitle", &EstateControl::NewTitle);
  f.Add("NowPanel", &EstateControl::NowPanel);
  f.Add("NewPanel", &EstateControl::NewPanel);
  f.Add("NowList", &EstateControl::NowList);
  f.Add("NewList", &EstateControl::NewList);
  f.Add("PopupControl", &EstateControl::PopupControl);
}

void EstateControl::OnInit() {
  if (NowTitle) NowTitle->SetText(PanelTool::Text("EstateTitle"));
  level_desc = PanelTool::Text("LevelDesc");
  gain_desc = PanelTool::Text("GainDesc");
}

// Resolved anew at each use. DoUpgrade and DoBuild check the result for null before closing it.
tess::PopupControl* EstateControl::Popup() const { return PanelTool::Popup(*this, PopupControl); }

void EstateControl::ShowNowData() {
  if (NowPanel) NowPanel->SetActive(true);
  if (NewPanel) NewPanel->SetActive(false);
  // The panels are switched before this check, so the view changes even when the layout has no
  // list.
  if (!NowList) return;
  NowList->HideChilds();
  const auto& items = ConfManager::Instance().EstateItems;
  int index = 0;
  for (const auto& [id, level] : Vesk().Master().estates) {
    const auto conf = C::Find(items, id);
    if (!conf) {
      engine::Log::Error("estates: owned estate " + std::to_string(id) + " has no row; it is left out");
      // Continues before the index is advanced, so the missing row leaves no gap in the list.
      continue;
    }
    ShowNowItem(index++, conf, level);
  }
}

// Also redraws a single row after an upgrade. The level comes from the argument but the income
// from the master's data, so the new level must be stored before this is called.
void EstateControl::ShowNowItem(int index, const ConfPtr<EstateItem>& conf, int level) {
  engine::GameObject* row = NowList->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::SetText(*row, "Count", PanelTool::Line(level_desc, std::to_string(level)));
  PanelTool::SetText(*row, "Point",
                     PanelTool::Line(gain_desc, data::DescribeTool::GetGainDesc(Vesk().Master().EstateGain(conf->id))));
  PanelTool::HideChild(*row, "Cost");
  PanelTool::SetClick(*row, [this, index, conf] { OnNowItemClick(index, conf); });
  row->SetActive(true);
}

void EstateControl::OnNowItemClick(int index, const ConfPtr<EstateItem>& conf) {
  const auto& estates = Vesk().Master().estates;
  // The level is read again on each click rather than captured with the row, so the details match
  // the estate as it is now. An estate no longer owned opens nothing.
  const auto owned = estates.find(conf->id);
  if (owned == estates.end()) return;
  const auto level = C::Find2(ConfManager::Instance().EstateLevels, conf->id, owned->second);
  // A missing level row costs only the upgrade button; the details are still shown.
  if (!level) engine::Log::Error("estates: estate " + std::to_string(conf->id) + " has no level " +
                                 std::to_string(owned->second));
  std::optional<PanelTool::DetailButton> upgrade;
  // up_next holds the level to move to, and zero or less means there is none. An estate at level 2
  // whose row says 3 gets a button that upgrades it to 3.
  if (level && level->up_next > 0) {
    // Copied, not referenced: the button's label and the later payment use the same amounts, even
    // if the master becomes ruler or the table changes while the popup is open.
    const data::IntMap cost = CostFor(level->mup_cost, level->cup_cost);
    upgrade = PanelTool::DetailButton{"UpgradeDesc", data::DescribeTool::GetCostDesc(cost),
                                      [this, index, conf, next = level->up_next, cost] {
                                        DoUpgrade(index, conf, next, cost);
                                      }};
  }
  PanelTool::ShowDetail(Popup(), conf->name, Vesk().Master().EstateDesc(*conf), conf->icon, std::move(upgrade));
}

void EstateControl::DoUpgrade(int index, const ConfPtr<EstateItem>& conf, int next, const data::IntMap& cost) {
  // A failed payment leaves the level unchanged and the popup open.
  if (!PanelTool::Pay(cost)) return;
  auto& vesk = Vesk();
  vesk.Master().UpdEstate(conf->id, next);
  vesk.Save();
  vesk.DoNoteNotify(C::Format(PanelTool::Text("UpgradeEstateNote"), {PanelTool::Text(conf->name)}));
  // Redrawn at its old index, which also gives the row a fresh click handler. The other rows are
  // untouched.
  ShowNowItem(index, conf, next);
  if (auto* popup = Popup()) popup->Close();
}

// Used both to decide whether the build list opens and to fill it, so the two cannot disagree
// about what is on offer.
bool EstateControl::CanBuild(const EstateItem& conf) const {
  return !Vesk().Master().estates.contains(conf.id) && Vesk().CheckLmt(conf.appear_lmt);
}

void EstateControl::OnAddClick() {
  for (const auto& [id, conf] : ConfManager::Instance().EstateItems) {
    // One buildable estate is enough to open the list. With none, the owned list stays visible and
    // a toast says so.
    if (CanBuild(*conf)) {
      ShowNewData();
      return;
    }
  }
  PanelTool::Toast(PanelTool::Text("EstateAlreadyFull"));
}

void EstateControl::ShowNewData() {
  if (NowPanel) NowPanel->SetActive(false);
  if (NewPanel) NewPanel->SetActive(true);
  if (!NewList) return;
  NewList->HideChilds();
  int index = 0;
  for (const auto& [id, conf] : ConfManager::Instance().EstateItems) {
    if (CanBuild(*conf)) ShowNewItem(index++, conf);
  }
}

void EstateControl::ShowNewItem(int index, const ConfPtr<EstateItem>& conf) {
  engine::GameObject* row = NewList->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, conf->icon, conf->name, conf->desc);
  PanelTool::HideChild(*row, "Count");
  // The estate is not owned yet, so the income is asked for at init_level explicitly, the level
  // DoBuild will store.
  PanelTool::SetText(
      *row, "Point",
      PanelTool::Line(gain_desc,
                      data::DescribeTool::GetGainDesc(Vesk().Master().EstateGain(conf->id, conf->init_level))));
  // The everyday price on the row; the popup shows what is actually charged.
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(conf->cbuild_cost));
  PanelTool::SetClick(*row, [this, index, conf] { OnNewItemClick(index, conf); });
  row->SetActive(true);
}

void EstateControl::OnNewItemClick(int index, const ConfPtr<EstateItem>& conf) {
  // A ruler is charged mbuild_cost and everybody else cbuild_cost, so for a ruler the popup may
  // show a different price from the row.
  const data::IntMap cost = CostFor(conf->mbuild_cost, conf->cbuild_cost);
  PanelTool::ShowConfirm(
      Popup(), "CreateEstate",
      {PanelTool::Text(conf->name), PanelTool::Text(conf->desc), data::DescribeTool::GetCostDesc(cost),
       data::DescribeTool::GetGainDesc(Vesk().Master().EstateGain(conf->id, conf->init_level))},
      [this, index, conf, cost] { DoBuild(index, *conf, cost); });
}

void EstateControl::DoBuild(int index, const EstateItem& conf, const data::IntMap& cost) {
  if (!PanelTool::Pay(cost)) return;
  auto& vesk = Vesk();
  // Once stored, the estate counts as owned and CanBuild rejects it, so it cannot be offered a
  // second time.
  vesk.Master().UpdEstate(conf.id, conf.init_level);
  vesk.Save();
  vesk.DoNoteNotify(C::Format(PanelTool::Text("BuildEstateNote"), {PanelTool::Text(conf.name)}));
  // Hiding the row instead of refilling the list keeps the indices captured by the remaining rows
  // valid.
  if (NewList) NewList->HideChild(index);
  // Closed last: conf and cost refer to values held by the confirmation's handler, and nothing
  // reads them after this.
  if (auto* popup = Popup()) popup->Close();
}

}  // namespace tess
