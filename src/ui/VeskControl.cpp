/*
 * Draws the current life into the main view and keeps it up to date through property
 * notifications. OnShow sets the labels, then ShowData subscribes to the master and the family and
 * draws the values, and ShowFuncs picks the visible function buttons. Later a changed property
 * redraws just the parts that depend on it, while the reward button is rechecked after a year and
 * after a claim. Panel buttons go through OpenPanel and popups through Popup(), whose result stays
 * in the PopupControl field for the button actions.
 */
#include "ui/VeskControl.h"

#include <exception>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Text.h"
#include "flow/EventHandler.h"
#include "flow/StageManager.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/FamilyPropType.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "services/ChnlControl.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/ReportUI.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(VeskControl);
ENGINE_ACTION(VeskControl, OnNextClick);
ENGINE_ACTION(VeskControl, OnColdClick);
ENGINE_ACTION(VeskControl, OnRewardClick);
ENGINE_ACTION(VeskControl, OnAchiveClick);
ENGINE_ACTION(VeskControl, OnFamilyClick);
ENGINE_ACTION(VeskControl, OnStudyClick);
ENGINE_ACTION(VeskControl, OnProbeClick);
ENGINE_ACTION(VeskControl, OnWorkClick);
ENGINE_ACTION(VeskControl, OnMemoryClick);
ENGINE_ACTION(VeskControl, OnActvtyClick);
ENGINE_ACTION(VeskControl, OnEstateClick);
ENGINE_ACTION(VeskControl, OnFigureClick);
ENGINE_ACTION(VeskControl, OnPalaceClick);
ENGINE_ACTION(VeskControl, OnOffice1Click);
ENGINE_ACTION(VeskControl, OnOffice2Click);
ENGINE_ACTION(VeskControl, OnForceClick);
ENGINE_ACTION(VeskControl, OnAtlasClick);
ENGINE_ACTION(VeskControl, OnAchievementClick);
ENGINE_ACTION(VeskControl, OnSystemClick);

using data::FamilyPropType;
using data::MasterPropType;

namespace {

// Looked up anew on each call and not cached, because the data root can be replaced while the view
// lives.
data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }
data::MasterData& Master() { return Vesk().Master(); }

// Texts the layout leaves unset are skipped, so the drawing methods need no checks.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetLabel(const engine::Ref<engine::ui::Text>& text, std::string_view key) { SetText(text, LanguageTool::Get(key)); }

std::string PropText(MasterPropType prop) { return std::to_string(Master().GetProp(prop)); }

void Stat(const std::string& key) {
  if (auto* channel = ChnlControl::Instance()) channel->AppendStat(key, 1);
}

}  // namespace

// The strings are the layout's field names and are independent of the member names; a renamed
// member keeps its string. Inherit adds the fields of the base view.
void VeskControl::Fields(engine::FieldList<VeskControl>& f) {
  f.Inherit<ViewControl>();
  f.Add("NameText", &VeskControl::NameText);
  f.Add("MarkText", &VeskControl::MarkText);
  f.Add("ForceText", &VeskControl::ForceText);
  f.Add("NextDesc", &VeskControl::NextDesc);
  f.Add("AtlasDesc", &VeskControl::AtlasDesc);
  f.Add("AchiveDesc", &VeskControl::AchiveDesc);
  f.Add("RewardDesc", &VeskControl::RewardDesc);
  f.Add("EnergyDesc", &VeskControl::EnergyDesc);
  f.Add("MoneyDesc", &VeskControl::MoneyDesc);
  f.Add("ReputeDesc", &VeskControl::ReputeDesc);
  f.Add("ImpactDesc", &VeskControl::ImpactDesc);
  f.Add("EnergyText", &VeskControl::EnergyText);
  f.Add("MoneyText", &VeskControl::MoneyText);
  f.Add("ReputeText", &VeskControl::ReputeText);
  f.Add("ImpactText", &VeskControl::ImpactText);
  f.Add("ColdPanel", &VeskControl::ColdPanel);
  f.Add("ReportUI", &VeskControl::ReportUI);
  f.Add("ListControl", &VeskControl::ListControl);
  f.Add("PopupControl", &VeskControl::PopupControl);
  f.Add("PopupParent", &VeskControl::PopupParent);
  f.Add("SystemControl", &VeskControl::SystemControl);
  f.Add("FamilyControl", &VeskControl::FamilyControl);
  f.Add("StudyControl", &VeskControl::StudyControl);
  f.Add("ProbeControl", &VeskControl::ProbeControl);
  f.Add("ActvtyControl", &VeskControl::ActvtyControl);
  f.Add("WorkControl", &VeskControl::WorkControl);
  f.Add("EstateControl", &VeskControl::EstateControl);
  f.Add("FigureControl", &VeskControl::FigureControl);
  f.Add("PalaceControl", &VeskControl::PalaceControl);
  f.Add("Office1Control", &VeskControl::Office1Control);
  f.Add("Office2Control", &VeskControl::Office2Control);
  f.Add("ForceControl", &VeskControl::ForceControl);
  f.Add("MemoryControl", &VeskControl::MemoryControl);
  f.Add("AtlasControl", &VeskControl::AtlasControl);
  f.Add("AchievementControl", &VeskControl::AchievementControl);
}

// The order matters: InitView activates each function button it finds, and ShowFuncs then hides
// those whose limit is not met.
void VeskControl::OnShow() {
  InitView();
  ShowData();
  ShowFuncs();
}

// The subscriptions capture this, so they must not outlive the view.
void VeskControl::OnDestroy() { Unsubscribe(); }

void VeskControl::ShowNote(const std::string& info) {
  if (ReportUI) ReportUI->Add(info);
}

// Hands over the whole list of recorded notes, where ShowNote adds a single one.
void VeskControl::ShowReport() {
  if (ReportUI) ReportUI->Show(Vesk().Record().notes);
}

void VeskControl::InitView() {
  SetLabel(NextDesc, "NextYear");
  SetLabel(EnergyDesc, "EnergyDesc");
  SetLabel(MoneyDesc, "MoneyDesc");
  SetLabel(ReputeDesc, "ReputeDesc");
  SetLabel(ImpactDesc, "ImpactDesc");
  SetLabel(AtlasDesc, "AtlasDesc");
  SetLabel(AchiveDesc, "AchiveDesc");
  SetLabel(RewardDesc, "RewardDesc");
  if (!ListControl) return;
  for (const auto& [id, row] : ConfManager::Instance().FuncItems) {
    // Function ids start at 1 and follow the order of the list's children: id 1 is child 0, id 5
    // is child 4. Reordering the children in the layout would put labels on the wrong buttons.
    auto* button = ListControl->GetChild(id - 1);
    if (button == nullptr) {
      engine::Log::Error("The main view has no button for function " + std::to_string(id));
      // One missing button is logged and skipped, and the rest are still set up.
      continue;
    }
    if (auto* label = button->FindChild("Text")) {
      if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(LanguageTool::Get(row->name));
    }
    button->SetActive(true);
  }
}

void VeskControl::Subscribe() {
  // Dropping the old subscriptions first lets ShowData run repeatedly without a change being
  // handled twice.
  Unsubscribe();
  // The parameter type of each lambda selects the matching OnPropNotify overload, one for the
  // master and one for the family.
  master_sub_ = Master().OnPropNotify.Add([this](MasterPropType prop) { OnPropNotify(prop); });
  family_sub_ = Vesk().Family().OnPropNotify.Add([this](FamilyPropType prop) { OnPropNotify(prop); });
  // The master's address stands for the whole data root: Unsubscribe compares it before removing
  // either id, the family's included.
  subscribed_ = &Master();
}

void VeskControl::Unsubscribe() {
  // Only from the model it was added to: ids of another data root name other subscribers.
  if (subscribed_ != nullptr && subscribed_ == &Master()) {
    Master().OnPropNotify.Remove(master_sub_);
    Vesk().Family().OnPropNotify.Remove(family_sub_);
  }
  // Cleared in both cases; after a change of data root the old ids are simply forgotten.
  subscribed_ = nullptr;
}

// Subscribes before reading, so the values drawn below are already covered by notifications.
// Running it again moves the view to the current data root.
void VeskControl::ShowData() {
  Subscribe();
  SetText(NameText, Master().Name());
  ShowForce();
  ShowEnergy();
  SetText(MoneyText, PropText(MasterPropType::Money));
  SetText(ReputeText, PropText(MasterPropType::Repute));
  SetText(ImpactText, PropText(MasterPropType::Impact));
  ShowMark();
  ShowReward();
}

void VeskControl::ShowForce() {
  const auto force = Vesk().Family().GetForce();
  // A family without a force clears the text, so the name of an earlier force does not linger.
  SetText(ForceText, force ? LanguageTool::Get(force->name) : "");
}

// Current value and limit share one text, such as "80/100", so a change of either redraws both.
void VeskControl::ShowEnergy() {
  SetText(EnergyText, PropText(MasterPropType::Energy) + "/" + PropText(MasterPropType::EnergyLmt));
}

// Builds one line of marked parts separated by two spaces: age and age limit, face, sign and, if
// there is one, the post. Each part is wrapped in the StartMark and EndMark constants, so age 20
// with limit 60 gives "20/60" between the marks.
void VeskControl::ShowMark() {
  const auto& conf = ConfManager::Instance();
  const std::string& start = conf.GetConstStr("StartMark");
  const std::string& end = conf.GetConstStr("EndMark");
  const auto mark = [&](const std::string& text) { return start + text + end; };
  const auto& master = Master();
  // Stays empty when the face value has no row; the part then still appears, with nothing between
  // its marks.
  std::string face;
  if (const auto row = conf.FigureFaces.find(master.GetProp(MasterPropType::Face)); row != conf.FigureFaces.end()) {
    // Any sex other than 0 takes the male name of the face, 0 the female one.
    face = LanguageTool::Get(master.sex != 0 ? row->second->male : row->second->female);
  }
  std::string line = mark(PropText(MasterPropType::Age) + "/" + PropText(MasterPropType::AgeLmt)) + "  " + mark(face) +
                     "  " + mark(master.Sign());
  // Unlike the face, a post without a row is left out together with its marks.
  if (const auto post = conf.CareerItem1s.find(master.GetProp(MasterPropType::Post)); post != conf.CareerItem1s.end()) {
    line += "  " + mark(LanguageTool::Get(post->second->name));
  }
  SetText(MarkText, line);
}

void VeskControl::ShowFuncs() {
  if (!ListControl) return;
  // Hiding all of them first lets a button disappear again when its limit no longer holds.
  ListControl->HideChilds();
  for (const auto& [id, row] : ConfManager::Instance().FuncItems) {
    auto* button = ListControl->GetChild(id - 1);
    // A missing button is passed over quietly, as InitView has already logged it.
    if (button != nullptr && Vesk().CheckLmt(row->appear_lmt)) button->SetActive(true);
  }
}

// Returns the first reward, in the table's iteration order, that is unclaimed and whose limit is
// met, or null. Claimed ids come from the life's record, so a claim moves the search on to the
// next one.
std::shared_ptr<const RewardItem> VeskControl::NextReward() const {
  const auto& rewards = Vesk().Record().rewards;
  for (const auto& [id, row] : ConfManager::Instance().RewardItems) {
    if (!rewards.contains(id) && Vesk().CheckLmt(row->lmt)) return row;
  }
  return nullptr;
}

void VeskControl::ShowReward() {
  if (!RewardDesc) return;
  // RewardDesc is the label inside the button, so its parent is what gets shown or hidden.
  if (auto* button = RewardDesc->gameObject().parent()) button->SetActive(NextReward() != nullptr);
}

// Maps a property to the parts of the view that depend on it. A newly displayed property needs a
// case here, or it stays stale until the next ShowData.
void VeskControl::OnPropNotify(MasterPropType prop) {
  switch (prop) {
    case MasterPropType::Age:
    case MasterPropType::Face:
    case MasterPropType::Sign:
    case MasterPropType::AgeLmt: ShowMark(); break;
    case MasterPropType::Energy:
    case MasterPropType::EnergyLmt: ShowEnergy(); break;
    case MasterPropType::Money: SetText(MoneyText, PropText(prop)); break;
    case MasterPropType::Repute: SetText(ReputeText, PropText(prop)); break;
    case MasterPropType::Impact: SetText(ImpactText, PropText(prop)); break;
    // The post is part of the mark line and can also decide which functions are open.
    case MasterPropType::Post:
      ShowMark();
      ShowFuncs();
      break;
    case MasterPropType::FigureCnt:
    case MasterPropType::ProbeMemoryCnt: ShowFuncs(); break;
    default: break;
  }
}

// The family level can unlock function buttons, while the force only changes its name text.
void VeskControl::OnPropNotify(FamilyPropType prop) {
  if (prop == FamilyPropType::Level) ShowFuncs();
  if (prop == FamilyPropType::Force) ShowForce();
}

// A year that throws is reported and ends the click before ColdPanel is shown. After a successful
// year the buttons and the reward are checked again, since their limits may depend on values that
// raise no notification handled here.
void VeskControl::OnNextClick() {
  try {
    Vesk().NextYear();
  } catch (const std::exception& error) {
    ReportEventError(error);  // the view stays as it was and can be pressed again
    return;
  }
  ShowFuncs();
  ShowReward();
  if (ColdPanel) ColdPanel->SetActive(true);
}

// Answers with a toast and does not advance the year.
void VeskControl::OnColdClick() { UIManager::Toast(LanguageTool::Get("PleaseWaitTip")); }

// Tries the layout's popup, then the stage's, and last builds one from the prefab. What is found
// stays in the field, so the search is not repeated; null means that all three failed.
tess::PopupControl* VeskControl::Popup() {
  // The stage's popup, so a popup of the view holds the event queue like every other.
  if (!PopupControl && StageManager::Instance() != nullptr) PopupControl = StageManager::Instance()->PopupControl;
  if (!PopupControl) {
    // Without a PopupParent the new popup becomes a sibling of this view.
    auto* parent = PopupParent ? PopupParent.Get() : gameObject().parent();
    if (auto* built = engine::GameObject::Instantiate("Prefab/Popup", parent)) {
      PopupControl = built->GetComponent<tess::PopupControl>();
    }
  }
  return PopupControl ? PopupControl.Get() : nullptr;
}

void VeskControl::OnRewardClick() {
  const auto conf = NextReward();
  auto* popup = Popup();
  if (conf == nullptr || popup == nullptr) return;
  // Copied out for the button actions, which run later, so they pay the reward shown in the popup
  // and not whatever NextReward would return by then.
  const int id = conf->id;
  const int coin = conf->coin;
  popup->Open();
  // With a coin value of 50, the OK button pays 50 and the advert button 100.
  popup->SetTitle(conf->name)
      .SetContent(PlaceholderText::Format(LanguageTool::Get(conf->desc), coin))
      .AddButton(LanguageTool::Get("DoubleDesc"), LanguageTool::Get("AdsDoubleCoin"),
                 [this, id, coin] { DoubleReward(id, coin); })
      .AddButton(LanguageTool::Get("OKDesc"), [this, id, coin] { ClaimReward(id, coin); })
      .StartShow();
}

// The shared end of both reward buttons; coin is the final amount, already doubled if an advert
// was watched.
void VeskControl::ClaimReward(int id, int coin) {
  auto& space = data::DataManager::Instance().SpaceData();
  space.SetCoin(space.Coin() + coin);
  // Recording the id is what keeps NextReward from offering this reward again, so it belongs
  // before the save.
  Vesk().Record().AddReward(id);
  Vesk().Save();
  if (PopupControl) PopupControl->Close();
  // Runs after the claim is recorded: the button hides, or stays if another reward is waiting.
  ShowReward();
}

// AdClick3 counts the click even when no advert is ready, while AdShow3 is counted after a reward
// is paid. Both refusals return without claiming, so the reward stays open.
void VeskControl::DoubleReward(int id, int coin) {
  Stat("AdClick3");
  auto* channel = ChnlControl::Instance();
  if (channel == nullptr || !channel->CanReward()) {
    UIManager::Toast(LanguageTool::Get("AdvertError1"));
    return;
  }
  channel->ShowReward([this, id, coin](AdvertCode code) {
    if (code != AdvertCode::Reward) {
      UIManager::Toast(LanguageTool::Get("AdvertError2"));
      return;
    }
    ClaimReward(id, 2 * coin);
    Stat("AdShow3");
  });
}

// Also the answer for panels the layout leaves unset. Without the form it returns silently;
// without a popup it logs an error.
void VeskControl::ShowFuncNotOpen() {
  const auto form = ConfManager::Instance().FindForm("FuncNotOpen");
  auto* popup = Popup();
  if (!form) return;
  if (popup == nullptr) {
    engine::Log::Error("No popup to show \"FuncNotOpen\" in");
    return;
  }
  popup->Open();
  popup->SetTitle(form->title)
      .SetContent(form->content)
      .AddButton(form->first, [this] { PopupControl->Close(); })
      .StartShow();
}

// Goes straight to the popup, unlike OnAchievementClick, which has a panel field to open.
void VeskControl::OnAchiveClick() { ShowFuncNotOpen(); }
void VeskControl::OnFamilyClick() { OpenPanel(FamilyControl); }
void VeskControl::OnStudyClick() { OpenPanel(StudyControl); }
void VeskControl::OnProbeClick() { OpenPanel(ProbeControl); }
void VeskControl::OnWorkClick() { OpenPanel(WorkControl); }
void VeskControl::OnMemoryClick() { OpenPanel(MemoryControl); }
void VeskControl::OnActvtyClick() { OpenPanel(ActvtyControl); }
void VeskControl::OnEstateClick() { OpenPanel(EstateControl); }
void VeskControl::OnFigureClick() { OpenPanel(FigureControl); }
void VeskControl::OnPalaceClick() { OpenPanel(PalaceControl); }
void VeskControl::OnOffice1Click() { OpenPanel(Office1Control); }
void VeskControl::OnOffice2Click() { OpenPanel(Office2Control); }
void VeskControl::OnForceClick() { OpenPanel(ForceControl); }
void VeskControl::OnAtlasClick() { OpenPanel(AtlasControl); }
void VeskControl::OnAchievementClick() { OpenPanel(AchievementControl); }
void VeskControl::OnSystemClick() { OpenPanel(SystemControl); }

void VeskControl::OpenPanel(const engine::Ref<tess::FormControl>& panel) {
  if (panel) {
    panel->Open();
  } else {
    ShowFuncNotOpen();
  }
}

}  // namespace tess
