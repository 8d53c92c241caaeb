/*
 * Shows the ruler's or the subject's view of the palace and lets the master enact policies or
 * spend on donation and relief. OnOpen picks the view, fills its figures and calls ShowPolicies,
 * which reveals the matching panel and lists the policies still open. One path serves both views
 * from there: the master flag picks the list, the price and whether a reward is due, from the row
 * through the click to the popup's callback. Donation and relief share ShowSpend, which builds its
 * popup buttons from a config table.
 */
#include "screens/PalaceControl.h"

#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/ForceLevel.h"
#include "config/FormInfo.h"
#include "config/PalaceOpt.h"
#include "config/PolicyItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "foundation/CommonTool.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "screens/FsignControl.h"
#include "screens/PanelTool.h"
#include "screens/PolicyControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(PalaceControl);
ENGINE_ACTION(PalaceControl, OnAsignClick);
ENGINE_ACTION(PalaceControl, OnPolicyClick);
ENGINE_ACTION(PalaceControl, OnForceClick);
ENGINE_ACTION(PalaceControl, OnDonateClick);
ENGINE_ACTION(PalaceControl, OnReliefClick);

namespace {

using C = data::LifeConf;
using data::DescribeTool;
using data::MasterPropType;

// Keys into the PalaceOpts table, each selecting the group of options that ShowSpend offers.
constexpr int kDonate = 1;
constexpr int kRelief = 2;

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

void Set(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void PalaceControl::Fields(engine::FieldList<PalaceControl>& f) {
  f.Inherit<FormControl>();
  f.Add("CostarTitle", &PalaceControl::CostarTitle);
  f.Add("MasterTitle", &PalaceControl::MasterTitle);
  f.Add("LevelDesc", &PalaceControl::LevelDesc);
  f.Add("LevelText", &PalaceControl::LevelText);
  f.Add("SignDesc", &PalaceControl::SignDesc);
  f.Add("SignText", &PalaceControl::SignText);
  f.Add("FavorDesc", &PalaceControl::FavorDesc);
  f.Add("FavorText", &PalaceControl::FavorText);
  f.Add("MeritDesc", &PalaceControl::MeritDesc);
  f.Add("MeritText", &PalaceControl::MeritText);
  f.Add("PopulDesc", &PalaceControl::PopulDesc);
  f.Add("PopulText", &PalaceControl::PopulText);
  f.Add("GdpDesc", &PalaceControl::GdpDesc);
  f.Add("GdpText", &PalaceControl::GdpText);
  f.Add("PowerDesc", &PalaceControl::PowerDesc);
  f.Add("PowerText", &PalaceControl::PowerText);
  f.Add("StableDesc", &PalaceControl::StableDesc);
  f.Add("StableText", &PalaceControl::StableText);
  f.Add("CsignText", &PalaceControl::CsignText);
  f.Add("CforceText", &PalaceControl::CforceText);
  f.Add("CpolicyText", &PalaceControl::CpolicyText);
  f.Add("MsignText", &PalaceControl::MsignText);
  f.Add("MforceText", &PalaceControl::MforceText);
  f.Add("MpolicyText", &PalaceControl::MpolicyText);
  f.Add("DonateText", &PalaceControl::DonateText);
  f.Add("ReliefText", &PalaceControl::ReliefText);
  f.Add("CostarPanel", &PalaceControl::CostarPanel);
  f.Add("MasterPanel", &PalaceControl::MasterPanel);
  f.Add("CostarList", &PalaceControl::CostarList);
  f.Add("MasterList", &PalaceControl::MasterList);
  f.Add("FsignControl", &PalaceControl::FsignControl);
  f.Add("PolicyControl", &PalaceControl::PolicyControl);
  f.Add("PopupControl", &PalaceControl::PopupControl);
}

void PalaceControl::OnInit() {
  const std::string title = PanelTool::Text("PalaceTitle");
  Set(CostarTitle, title);
  Set(MasterTitle, title);
  // The first entry spells out std::pair so that the element type can be deduced; the others then
  // need only braces. Pointers to the members are stored, so the loop reaches the panel's own
  // fields and copies none of them.
  for (const auto& [text, key] : {std::pair{&LevelDesc, "LevelDesc"}, {&SignDesc, "SignDesc"}, {&FavorDesc, "FavorDesc"},
                                  {&MeritDesc, "MeritDesc"}, {&PopulDesc, "PopulDesc"}, {&GdpDesc, "GdpDesc"},
                                  {&PowerDesc, "PowerDesc"}, {&StableDesc, "StableDesc"}})
    Set(*text, PanelTool::Text(key));
  Set(CsignText, PanelTool::Text("AllSign"));
  Set(MsignText, PanelTool::Text("AllSign"));
  Set(CpolicyText, PanelTool::Text("AlreadyPolicy"));
  Set(MpolicyText, PanelTool::Text("AlreadyPolicy"));
  Set(DonateText, PanelTool::Text("DonateForce"));
  Set(ReliefText, PanelTool::Text("ReliefPoor"));
  info_desc = PanelTool::Text("InfoDesc");
  mutex_desc = PanelTool::Text("MutexDesc");
  limit_desc = PanelTool::Text("LimitDesc");
}

void PalaceControl::OnOpen() {
  // Asked on each opening, so a master who has become ruler in the meantime gets the other panel.
  if (Vesk().Master().IsLeader()) {
    ShowMasterData();
  } else {
    ShowCostarData();
  }
}

// Puts the name of the force's level before the shared label. Without a force, or without a row
// for its level, only the label is left.
std::string PalaceControl::ForceInfo() const {
  const auto force = Vesk().MasterForce();
  const auto level = force ? C::Find(ConfManager::Instance().ForceLevels, force->level) : nullptr;
  return (level ? PanelTool::Text(level->name) : "") + info_desc;
}

void PalaceControl::ShowCostarData() {
  const auto& master = Vesk().Master();
  Set(LevelText, master.Level());
  Set(SignText, master.Sign());
  Set(FavorText, std::to_string(master.GetProp(MasterPropType::Favor)));
  Set(MeritText, std::to_string(master.GetProp(MasterPropType::Merit)));
  Set(CforceText, ForceInfo());
  ShowPolicies(CostarList.Get(), false);
}

void PalaceControl::ShowMasterData() {
  // The figures are written only when there is a force; ShowPolicies reports its absence.
  if (const auto force = Vesk().MasterForce()) {
    Set(PopulText, DescribeTool::ValueAddUnit(force->popul));
    Set(GdpText, DescribeTool::ValueAddUnit(force->gdp));
    Set(PowerText, DescribeTool::ValueAddUnit(force->power));
    Set(StableText, std::to_string(force->stable));
  }
  Set(MforceText, ForceInfo());
  ShowPolicies(MasterList.Get(), true);
}

// The order of steps matters. The panels are switched before the first check, so the right one is
// up even when its list is missing, and the list is cleared before the force is looked up, so no
// old rows stay when there is none.
void PalaceControl::ShowPolicies(tess::ListControl* list, bool master) {
  if (CostarPanel) CostarPanel->SetActive(!master);
  if (MasterPanel) MasterPanel->SetActive(master);
  if (list == nullptr) {
    engine::Log::Error("palace without its " + std::string(master ? "ruler's" : "subject's") + " policy list");
    return;
  }
  list->HideChilds();
  const auto force = Vesk().MasterForce();
  if (!force) {
    engine::Log::Error("palace: the master stands in no force");
    return;
  }
  int index = 0;
  for (const auto& [id, conf] : ConfManager::Instance().PolicyItem1s) {
    // A policy is left out when the force has it already or when appear_lmt is not met. handle_lmt
    // plays no part here: it is printed on the row and tested at the click, so a listed policy can
    // still be refused.
    if (force->policys.contains(id) || !Vesk().CheckLmt(conf->appear_lmt)) continue;
    if (master) {
      ShowMasterItem(index++, *conf);
    } else {
      ShowCostarItem(index++, *conf);
    }
  }
}

// Needs CostarList to be bound; ShowPolicies has returned before this call when it is not.
void PalaceControl::ShowCostarItem(int index, const PolicyItem& conf) { ShowPolicy(*CostarList, index, conf, false); }

void PalaceControl::ShowMasterItem(int index, const PolicyItem& conf) { ShowPolicy(*MasterList, index, conf, true); }

void PalaceControl::ShowPolicy(tess::ListControl& list, int index, const PolicyItem& conf, bool master) {
  engine::GameObject* row = list.GetChild(index, PanelTool::kInfoItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, conf.icon, conf.name, conf.desc);
  // A policy without exclusions leaves the line blank here, while the popup gets the NoneDesc text
  // from GetMutexDesc for the same case.
  PanelTool::SetText(*row, "Count", conf.mutex.empty() ? "" : PanelTool::Line(mutex_desc, GetMutexDesc(conf)));
  PanelTool::SetText(*row, "Point",
                     conf.handle_lmt.empty() ? "" : PanelTool::Line(limit_desc, DescribeTool::GetLmtDesc(conf.handle_lmt)));
  PanelTool::SetText(*row, "Cost", DescribeTool::GetCostDesc(master ? conf.mbuild_cost : conf.cbuild_cost));
  // The row is copied: a story reload may replace the table while the panel is open.
  PanelTool::SetClick(*row, [this, index, conf = conf, master] {
    if (master) {
      OnMasterItemClick(index, conf);
    } else {
      OnCostarItemClick(index, conf);
    }
  });
  row->SetActive(true);
}

std::string PalaceControl::GetMutexDesc(const PolicyItem& conf) {
  if (conf.mutex.empty()) return PanelTool::Text("NoneDesc");
  std::string out;
  for (int id : conf.mutex) {
    const auto& other = C::Row(ConfManager::Instance().PolicyItem1s, id, "PolicyItem1s");
    // The separator goes in front of each name but the first, so two entries A and B give "A  B".
    if (!out.empty()) out += "  ";
    out += PanelTool::Text(other->name);
  }
  return out;
}

void PalaceControl::OnCostarItemClick(int index, const PolicyItem& conf) {
  if (CostarList) OnPolicyItemClick(*CostarList, index, conf, false);
}

void PalaceControl::OnMasterItemClick(int index, const PolicyItem& conf) {
  if (MasterList) OnPolicyItemClick(*MasterList, index, conf, true);
}

void PalaceControl::OnPolicyItemClick(tess::ListControl& list, int index, const PolicyItem& conf, bool master) {
  if (!Vesk().CheckLmt(conf.handle_lmt)) {
    PanelTool::LimitToast();
    return;
  }
  const auto& cost = master ? conf.mbuild_cost : conf.cbuild_cost;
  tess::PopupControl* popup = Popup();
  // The callback takes its own copy of the config, since the reference it was given belongs to the
  // row's click handler. The list is captured by reference and must outlive the popup's question;
  // index is the row to hide once the policy is enacted.
  PanelTool::ShowConfirm(popup, "BuildPolicy",
                         {PanelTool::Text(conf.name), PanelTool::Text(conf.desc), GetMutexDesc(conf),
                          DescribeTool::GetCostDesc(cost)},
                         [&list, index, conf = conf, master, popup] {
                           // The force is looked up at confirmation instead of being captured at
                           // the click, and before payment, so nothing is charged when the master
                           // has none.
                           const auto force = Vesk().MasterForce();
                           if (!force) return;
                           // A refused payment ends here, with no reward, no policy and no save.
                           if (!PanelTool::Pay(master ? conf.mbuild_cost : conf.cbuild_cost)) return;
                           // Only a subject is rewarded for proposing what the ruler then enacts.
                           if (!master) Vesk().DoGain(conf.costar_gain);
                           force->AddPolicy(conf);
                           Vesk().Save();
                           PanelTool::Toast(PlaceholderText::Fill(PanelTool::Text("ForceAddPolicy"),
                                                                  {force->Name(), PanelTool::Text(conf.name)}));
                           list.HideChild(index);
                           popup->Close();
                         });
}

void PalaceControl::OnAsignClick() {
  if (FsignControl) FsignControl->Open();
}

void PalaceControl::OnPolicyClick() {
  if (PolicyControl) PolicyControl->Open();
}

void PalaceControl::OnForceClick() {
  const auto force = Vesk().MasterForce();
  if (!force) return;
  PanelTool::ShowDetail(Popup(), force->Name(), force->Desc(), force->icon);
}

void PalaceControl::OnDonateClick() { ShowSpend(kDonate, "HandleDonate"); }

void PalaceControl::OnReliefClick() { ShowSpend(kRelief, "HandleRelief"); }

// Opens a popup with the form's title and text and one button per option in the group oprt. The
// amount quoted in the text follows the gain_key of the first option alone, or Favor when the
// group is empty.
void PalaceControl::ShowSpend(int oprt, const char* form_key) {
  const auto& conf = ConfManager::Instance();
  const auto& form = C::Row(conf.FormInfos, std::string(form_key), "FormInfos");
  const auto& opts = C::Row(conf.PalaceOpts, oprt, "PalaceOpts");
  tess::PopupControl* popup = Popup();
  if (popup == nullptr) {
    engine::Log::Error("palace without a popup");
    return;
  }
  // The popup tells how much the master has of what its options raise.
  const int shown =
      opts.empty() ? static_cast<int>(MasterPropType::Favor) : opts.begin()->second->gain_key;
  // Open comes first, then the contents are set, and StartShow ends the sequence once the buttons
  // are in place.
  popup->Open();
  popup->SetTitle(form->title)
      .SetContent(PlaceholderText::Fill(PanelTool::Text(form->content),
                                        {std::to_string(Vesk().Master().GetProp(shown))}))
      .ShowClose();
  for (const auto& [id, opt] : opts) {
    // The handler copies opt, because the loop's binding is gone by the time a button is clicked.
    popup->AddButton(opt->name, DescribeTool::GetCostDesc(opt->cost), [opt = opt, popup] {
      if (!PanelTool::Pay(opt->cost)) return;
      // gain_value holds a range: {5, 10} draws between 5 and 10, {5} passes 5 as both bounds, and
      // an empty list passes 0 for both.
      const int low = opt->gain_value.empty() ? 0 : opt->gain_value[0];
      const int high = opt->gain_value.size() > 1 ? opt->gain_value[1] : low;
      const int amount = CommonTool::Random(low, high);
      // The amount is drawn once and used for both the gain and the toast, so the message matches
      // what was granted.
      Vesk().DoGain(opt->gain_key, amount);
      Vesk().Save();
      PanelTool::Toast(DescribeTool::GetGainDesc(opt->gain_key, amount));
      popup->Close();
    });
  }
  popup->StartShow();
}

tess::PopupControl* PalaceControl::Popup() const { return PanelTool::Popup(*this, PopupControl); }

}  // namespace tess
