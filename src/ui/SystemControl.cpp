/*
 * Fills the menu's fixed labels in OnInit and its changing values in ShowData, which OnOpen calls.
 * Clicks flip a sound switch, open a panel, quit or end the life. Ending runs from OnFinishClick
 * through a popup and a rewarded advert to FinishLife, which an editor build reaches directly. The
 * popups share the PopupControl field, which Popup() fills on demand, so it has to be called
 * before a button action uses that field.
 */
#include "ui/SystemControl.h"

#include <string>
#include <string_view>

#include "config/ConfManager.h"
#include "config/FormInfo.h"
#include "config/GuestLevel.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "flow/StageManager.h"
#include "foundation/PlatformTool.h"
#include "foundation/SystemTool.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "services/ChnlControl.h"
#include "ui/PopupControl.h"
#include "ui/SoundControl.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(SystemControl);
ENGINE_ACTION(SystemControl, OnFinishClick);
ENGINE_ACTION(SystemControl, OnHistoryClick);
ENGINE_ACTION(SystemControl, OnRankClick);
ENGINE_ACTION(SystemControl, OnAccountClick);
ENGINE_ACTION(SystemControl, OnVersionClick);
ENGINE_ACTION(SystemControl, OnContactClick);
ENGINE_ACTION(SystemControl, OnColorClick);
ENGINE_ACTION(SystemControl, OnRedeemClick);
ENGINE_ACTION(SystemControl, OnSigninClick);
ENGINE_ACTION(SystemControl, OnMusicClick);
ENGINE_ACTION(SystemControl, OnEffectClick);
ENGINE_ACTION(SystemControl, OnExitClick);

// The strings are the layout's field names, so renaming a member must leave its string alone;
// "rankControl" really starts with a small letter. Inherit adds the fields of the base form.
void SystemControl::Fields(engine::FieldList<SystemControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &SystemControl::TitleText);
  f.Add("LevelDesc", &SystemControl::LevelDesc);
  f.Add("LevelValue", &SystemControl::LevelValue);
  f.Add("LevelText", &SystemControl::LevelText);
  f.Add("CoinDesc", &SystemControl::CoinDesc);
  f.Add("CoinValue", &SystemControl::CoinValue);
  f.Add("CoinText", &SystemControl::CoinText);
  f.Add("FinishText", &SystemControl::FinishText);
  f.Add("HistoryText", &SystemControl::HistoryText);
  f.Add("RankText", &SystemControl::RankText);
  f.Add("ColorText", &SystemControl::ColorText);
  f.Add("RedeemText", &SystemControl::RedeemText);
  f.Add("SigninText", &SystemControl::SigninText);
  f.Add("AccountText", &SystemControl::AccountText);
  f.Add("MusicText", &SystemControl::MusicText);
  f.Add("EffectText", &SystemControl::EffectText);
  f.Add("VersionText", &SystemControl::VersionText);
  f.Add("ContactText", &SystemControl::ContactText);
  f.Add("ExitText", &SystemControl::ExitText);
  f.Add("MusicObj", &SystemControl::MusicObj);
  f.Add("NMusicObj", &SystemControl::NMusicObj);
  f.Add("EffectObj", &SystemControl::EffectObj);
  f.Add("NEffectObj", &SystemControl::NEffectObj);
  f.Add("AccountControl", &SystemControl::AccountControl);
  f.Add("HistoryControl", &SystemControl::HistoryControl);
  f.Add("VersionControl", &SystemControl::VersionControl);
  f.Add("ContactControl", &SystemControl::ContactControl);
  f.Add("rankControl", &SystemControl::rankControl);
  f.Add("PopupControl", &SystemControl::PopupControl);
}

namespace {

// A label the layout leaves unset is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetLabel(const engine::Ref<engine::ui::Text>& text, std::string_view key) { SetText(text, LanguageTool::Get(key)); }

// The two objects are opposites: a true flag shows the first and hides the second, a false one the
// reverse.
void ShowSwitch(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool flag) {
  if (on) on->SetActive(flag);
  if (off) off->SetActive(!flag);
}

// Without a channel the count is dropped.
void Stat(const std::string& key) {
  if (auto* channel = ChnlControl::Instance()) channel->AppendStat(key, 1);
}

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

void SystemControl::OnInit() {
  SetLabel(TitleText, "SystemTitle");
  SetLabel(LevelDesc, "LevelDesc");
  SetLabel(CoinDesc, "CoinDesc");
  SetLabel(FinishText, "FinishDesc");
  SetLabel(HistoryText, "HistoryDesc");
  SetLabel(RankText, "RankDesc");
  SetLabel(ColorText, "ColorDesc");
  SetLabel(RedeemText, "RedeemDesc");
  SetLabel(SigninText, "SigninDesc");
  SetLabel(AccountText, "AccountDesc");
  SetLabel(MusicText, "MusicDesc");
  SetLabel(EffectText, "EffectDesc");
  SetLabel(VersionText, "VersionDesc");
  SetLabel(ContactText, "ContactDesc");
  SetLabel(ExitText, "ExitDesc");
}

void SystemControl::OnOpen() { ShowData(); }

void SystemControl::ShowData() {
  const auto& space = data::DataManager::Instance().SpaceData();
  const int level = space.Level();
  SetText(LevelValue, std::to_string(level));
  const auto& levels = ConfManager::Instance().GuestLevels;
  const auto row = levels.find(level);
  // A level without a row and a row with up_exp of 0 or less are both shown as AlreadyFull.
  // Otherwise 30 experience towards 100 reads "30/100".
  const int up_exp = row != levels.end() ? row->second->up_exp : 0;
  SetText(LevelText, up_exp <= 0 ? LanguageTool::Get("AlreadyFull")
                                 : std::to_string(space.Exp()) + "/" + std::to_string(up_exp));
  SetText(CoinValue, std::to_string(space.Coin()));
  ShowMusic();
  ShowEffect();
}

// Without a SoundControl the switch is drawn as off.
void SystemControl::ShowMusic() {
  const auto* sound = SoundControl::Instance();
  ShowSwitch(MusicObj, NMusicObj, sound != nullptr && sound->CanMusic());
}

void SystemControl::ShowEffect() {
  const auto* sound = SoundControl::Instance();
  ShowSwitch(EffectObj, NEffectObj, sound != nullptr && sound->CanEffct());
}

void SystemControl::OnMusicClick() {
  if (auto* sound = SoundControl::Instance()) sound->SetMusic(!sound->CanMusic(), true);
  // Redraws from SoundControl's own state rather than from the value just requested, so the
  // picture follows the real setting.
  ShowMusic();
}

void SystemControl::OnEffectClick() {
  if (auto* sound = SoundControl::Instance()) sound->SetEffct(!sound->CanEffct(), true);
  ShowEffect();
}

// A popup set by the layout wins; otherwise the stage's popup is taken and kept in the field. The
// result is null when neither exists, so callers check it.
tess::PopupControl* SystemControl::Popup() {
  if (!PopupControl && StageManager::Instance() != nullptr) PopupControl = StageManager::Instance()->PopupControl;
  return PopupControl ? PopupControl.Get() : nullptr;
}

void SystemControl::OnFinishClick() {
  // An editor build ends the life at once, without popup or advert. Both branches must still
  // compile, because this is not a template.
  if constexpr (PlatformTool::IsEditor) {
    FinishLife();
    return;
  }
  const auto form = ConfManager::Instance().FindForm("DirectFinish");
  auto* popup = Popup();
  if (!form || popup == nullptr) {
    engine::Log::Error("No \"DirectFinish\" popup to show");
    return;
  }
  // The popup is opened first, then filled, and StartShow comes last, once both buttons are added.
  // The button actions run later and rely on the PopupControl field that Popup() has set by now.
  popup->Open();
  popup->SetTitle(form->title)
      .SetContent(form->content)
      .AddButton(form->first, LanguageTool::Get("AdsDirectFinish"), [this] { FinishAdvert(); })
      .AddButton(form->second, [this] { PopupControl->Close(); })
      .StartShow();
}

// The click is counted before an advert is looked for, so AdClick1 includes clicks that end in
// AdvertError1. Neither refusal ends the life or closes the popup.
void SystemControl::FinishAdvert() {
  Stat("AdClick1");
  auto* channel = ChnlControl::Instance();
  if (channel == nullptr || !channel->CanReward()) {
    UIManager::Toast(LanguageTool::Get("AdvertError1"));
    return;
  }
  // Only the Reward code ends the life; an advert that finishes with another code leaves it
  // running.
  channel->ShowReward([this](AdvertCode code) {
    if (code != AdvertCode::Reward) {
      UIManager::Toast(LanguageTool::Get("AdvertError2"));
      return;
    }
    FinishLife();
  });
}

void SystemControl::FinishLife() {
  // The death is queued; its handler opens the result once the menu and its popup are closed.
  Vesk().Master().DoDeath(data::MasterDeathType::自杀);
  // Saved after DoDeath, so what that call changed in the life's data is part of the save.
  Vesk().Save();
  Close();
  // The editor path gets here without opening a popup, so the field may be unset or the popup
  // hidden.
  if (PopupControl && PopupControl->IsShow()) PopupControl->Close();
  Stat("AdShow1");
}

void SystemControl::OnExitClick() {
  // The save has to come before ExitApp, which may end the process.
  Vesk().Save();
  SystemTool::ExitApp();
}

void SystemControl::OpenPanel(const engine::Ref<FormControl>& panel) {
  if (panel) {
    panel->Open();
  } else {
    ShowNotOpen();
  }
}

// Answers for unset panels and also for the colour, redeem and sign-in buttons, which have no
// panel field at all.
void SystemControl::ShowNotOpen() {
  const auto form = ConfManager::Instance().FindForm("FuncNotOpen");
  auto* popup = Popup();
  if (!form || popup == nullptr) {
    engine::Log::Error("No \"FuncNotOpen\" popup to show");
    return;
  }
  popup->Open();
  popup->SetTitle(form->title).SetContent(form->content).AddButton(form->first, [this] {
    PopupControl->Close();
  }).StartShow();
}

}  // namespace tess
