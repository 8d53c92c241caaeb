#pragma once
// The hub between lives: the account's guest level and coins, the sound switches, and the
// buttons to the account, past lives, rankings, version, contacts and the birth of a new life.
// A panel the scene does not carry answers with the "FuncNotOpen" popup.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/ViewControl.h"

namespace tess {

class FormControl;
class PopupControl;

class SpaceControl : public ViewControl {
 public:
  engine::Ref<engine::ui::Text> LevelDesc, CoinDesc, AccountText, HistoryText, RankText, ColorText, RedeemText,
      SigninText, VersionText, MusicText, EffectText, ContactText, StartText;
  engine::Ref<engine::ui::Text> LevelText, CoinText;
  engine::Ref<engine::GameObject> MusicObj, NMusicObj, EffectObj, NEffectObj;
  engine::Ref<FormControl> BornControl, AccountControl, HistoryControl, RankControl, VersionControl,
      ContactControl;
  engine::Ref<PopupControl> Popup;  // layout field "PopupControl"

  void OnMusicClick();
  void OnEffectClick();
  void OnColorClick() { ShowNotOpen(); }
  void OnRedeemClick() { ShowNotOpen(); }
  void OnSigninClick() { ShowNotOpen(); }
  void OnStartClick();
  void OnAccountClick() { OpenPanel(AccountControl); }
  void OnHistoryClick() { OpenPanel(HistoryControl); }
  void OnRankClick() { OpenPanel(RankControl); }
  void OnVersionClick() { OpenPanel(VersionControl); }
  void OnContactClick() { OpenPanel(ContactControl); }

  static void Fields(engine::FieldList<SpaceControl>& f);

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void ShowMusic();
  void ShowEffect();
  void OpenPanel(const engine::Ref<FormControl>& panel);
  void ShowNotOpen();
};

}  // namespace tess
