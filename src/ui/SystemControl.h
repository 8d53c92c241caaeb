#pragma once
// The menu opened from the main in-life view: the account's guest level and coins, the sound
// switches, the panels of past lives, rankings, account, version and contacts, ending this life
// early after a rewarded advert, and quitting. A panel the scene does not carry answers with the
// "FuncNotOpen" popup.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

class PopupControl;

class SystemControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText, LevelDesc, LevelValue, LevelText, CoinDesc, CoinValue, CoinText,
      FinishText, HistoryText, RankText, ColorText, RedeemText, SigninText, AccountText, MusicText, EffectText,
      VersionText, ContactText, ExitText;
  engine::Ref<engine::GameObject> MusicObj, NMusicObj, EffectObj, NEffectObj;
  engine::Ref<FormControl> AccountControl, HistoryControl, VersionControl, ContactControl, rankControl;
  // The menu's popup; the stage's popup when the layout leaves it out, so it holds the event queue.
  engine::Ref<tess::PopupControl> PopupControl;

  void OnFinishClick();
  void OnHistoryClick() { OpenPanel(HistoryControl); }
  void OnRankClick() { OpenPanel(rankControl); }
  void OnAccountClick() { OpenPanel(AccountControl); }
  void OnVersionClick() { OpenPanel(VersionControl); }
  void OnContactClick() { OpenPanel(ContactControl); }
  void OnColorClick() { ShowNotOpen(); }
  void OnRedeemClick() { ShowNotOpen(); }
  void OnSigninClick() { ShowNotOpen(); }
  void OnMusicClick();
  void OnEffectClick();
  void OnExitClick();

  tess::PopupControl* Popup();

  static void Fields(engine::FieldList<SystemControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowData();
  void ShowMusic();
  void ShowEffect();
  void FinishAdvert();
  void FinishLife();
  void OpenPanel(const engine::Ref<FormControl>& panel);
  void ShowNotOpen();
};

}  // namespace tess
