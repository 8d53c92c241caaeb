/*
 * Fills the hub's labels and figures and answers its buttons. OnInit sets the labels from the
 * language table, while OnShow reads level, coins and sound switches afresh. A sound click changes
 * SoundControl first and then redraws from it, so the hub keeps no copy of the switch state. The
 * panel buttons go through OpenPanel, which turns to ShowNotOpen when the panel is unset.
 */
#include "ui/SpaceControl.h"

#include <string>
#include <string_view>

#include "config/ConfManager.h"
#include "config/FormInfo.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "ui/FormControl.h"
#include "ui/PopupControl.h"
#include "ui/SoundControl.h"

namespace tess {

ENGINE_COMPONENT(SpaceControl);
ENGINE_ACTION(SpaceControl, OnMusicClick);
ENGINE_ACTION(SpaceControl, OnEffectClick);
ENGINE_ACTION(SpaceControl, OnColorClick);
ENGINE_ACTION(SpaceControl, OnRedeemClick);
ENGINE_ACTION(SpaceControl, OnSigninClick);
ENGINE_ACTION(SpaceControl, OnStartClick);
ENGINE_ACTION(SpaceControl, OnAccountClick);
ENGINE_ACTION(SpaceControl, OnHistoryClick);
ENGINE_ACTION(SpaceControl, OnRankClick);
ENGINE_ACTION(SpaceControl, OnVersionClick);
ENGINE_ACTION(SpaceControl, OnContactClick);

// The strings are the field names used by layouts, so they must stay the same when a member is
// renamed.
void SpaceControl::Fields(engine::FieldList<SpaceControl>& f) {
  f.Inherit<ViewControl>();
  f.Add("LevelDesc", &SpaceControl::LevelDesc);
  f.Add("CoinDesc", &SpaceControl::CoinDesc);
  f.Add("AccountText", &SpaceControl::AccountText);
  f.Add("HistoryText", &SpaceControl::HistoryText);
  f.Add("RankText", &SpaceControl::RankText);
  f.Add("ColorText", &SpaceControl::ColorText);
  f.Add("RedeemText", &SpaceControl::RedeemText);
  f.Add("SigninText", &SpaceControl::SigninText);
  f.Add("VersionText", &SpaceControl::VersionText);
  f.Add("MusicText", &SpaceControl::MusicText);
  f.Add("EffectText", &SpaceControl::EffectText);
  f.Add("ContactText", &SpaceControl::ContactText);
  f.Add("StartText", &SpaceControl::StartText);
  f.Add("LevelText", &SpaceControl::LevelText);
  f.Add("CoinText", &SpaceControl::CoinText);
  f.Add("MusicObj", &SpaceControl::MusicObj);
  f.Add("NMusicObj", &SpaceControl::NMusicObj);
  f.Add("EffectObj", &SpaceControl::EffectObj);
  f.Add("NEffectObj", &SpaceControl::NEffectObj);
  f.Add("BornControl", &SpaceControl::BornControl);
  f.Add("AccountControl", &SpaceControl::AccountControl);
  f.Add("HistoryControl", &SpaceControl::HistoryControl);
  f.Add("RankControl", &SpaceControl::RankControl);
  f.Add("VersionControl", &SpaceControl::VersionControl);
  f.Add("ContactControl", &SpaceControl::ContactControl);
  f.Add("PopupControl", &SpaceControl::Popup);
}

namespace {

void SetLabel(const engine::Ref<engine::ui::Text>& text, std::string_view key) {
  if (text) text->SetText(LanguageTool::Get(key));
}

// The two objects are opposites: a true flag shows the first and hides the second, a false one the
// reverse. Either may be unset.
void ShowSwitch(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool flag) {
  if (on) on->SetActive(flag);
  if (off) off->SetActive(!flag);
}

}  // namespace

void SpaceControl::OnInit() {
  // Label keys do not simply repeat the field names: AccountText takes "AccountDesc", and
  // StartText takes "PrepareVesk".
  SetLabel(LevelDesc, "LevelDesc");
  SetLabel(CoinDesc, "CoinDesc");
  SetLabel(AccountText, "AccountDesc");
  SetLabel(HistoryText, "HistoryDesc");
  SetLabel(RankText, "RankDesc");
  SetLabel(ColorText, "ColorDesc");
  SetLabel(RedeemText, "RedeemDesc");
  SetLabel(SigninText, "SigninDesc");
  SetLabel(VersionText, "VersionDesc");
  SetLabel(MusicText, "MusicDesc");
  SetLabel(EffectText, "EffectDesc");
  SetLabel(ContactText, "ContactDesc");
  SetLabel(StartText, "PrepareVesk");
}

void SpaceControl::OnShow() {
  // These figures are read only here, so a change to level or coins appears in the texts when this
  // runs again.
  const auto& space = data::DataManager::Instance().SpaceData();
  if (LevelText) LevelText->SetText(std::to_string(space.Level()));
  if (CoinText) CoinText->SetText(std::to_string(space.Coin()));
  ShowMusic();
  ShowEffect();
}

void SpaceControl::ShowMusic() {
  const auto* sound = SoundControl::Instance();
  // Without a sound controller the switch is drawn as off.
  ShowSwitch(MusicObj, NMusicObj, sound != nullptr && sound->CanMusic());
}

void SpaceControl::ShowEffect() {
  const auto* sound = SoundControl::Instance();
  ShowSwitch(EffectObj, NEffectObj, sound != nullptr && sound->CanEffct());
}

void SpaceControl::OnMusicClick() {
  // If music is on, this calls SetMusic(false, true), which stops it and stores the choice. The
  // redraw comes after, since it asks the controller for the new state.
  if (auto* sound = SoundControl::Instance()) sound->SetMusic(!sound->CanMusic(), true);
  ShowMusic();
}

void SpaceControl::OnEffectClick() {
  if (auto* sound = SoundControl::Instance()) sound->SetEffct(!sound->CanEffct(), true);
  ShowEffect();
}

// This does not use OpenPanel because the birth panel needs a start story. The id is boxed with
// the type GetConstInt returns, and GetShowParam finds it only when asked for that same type.
void SpaceControl::OnStartClick() {
  if (!BornControl) {
    ShowNotOpen();
    return;
  }
  BornControl->Open(ShowParam{{"story", ConfManager::Instance().GetConstInt("DefaultStartStory")}});
}

// Only an unset reference leads to the popup; a panel that is set is opened without parameters.
void SpaceControl::OpenPanel(const engine::Ref<FormControl>& panel) {
  if (panel) {
    panel->Open();
  } else {
    ShowNotOpen();
  }
}

void SpaceControl::ShowNotOpen() {
  const auto form = ConfManager::Instance().FindForm("FuncNotOpen");
  // The popup needs both its form row and its object; if either is absent, the click has no
  // visible answer.
  if (!form || !Popup) return;
  Popup->Open();
  // The button reads Popup through this when it is pressed, so the hub must still exist at that
  // time.
  Popup->SetTitle(form->title).SetContent(form->content).AddButton(form->first, [this] {
    Popup->Close();
  }).StartShow();
}

}  // namespace tess
