/*
 * Brings up the hub scene and credits the score carried back from a life. Init resets the panels,
 * then shows either the preface or the hub, and a score of at least 1 goes on to ShowReturn. From
 * there TakeReturn passes it to ExpHandle, which turns it into experience, coins and perhaps a new
 * level. The flag _return_open is set with the popup and cleared by the first take, so the buttons
 * and a late advert callback cannot credit the same score twice.
 */
#include "ui/StartManager.h"

#include <string>

#include "config/ConfManager.h"
#include "config/FormInfo.h"
#include "config/LanguageTool.h"
#include "config/StoryItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "services/ChnlControl.h"
#include "ui/FormControl.h"
#include "ui/PopupControl.h"
#include "ui/PrefacControl.h"
#include "ui/SpaceControl.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(StartManager);

StartManager* StartManager::_instance = nullptr;

void StartManager::Fields(engine::FieldList<StartManager>& f) {
  f.Add("PrefacControl", &StartManager::Prefac);
  f.Add("SpaceControl", &StartManager::Space);
  f.Add("PopupControl", &StartManager::Popup);
  f.Add("StoryText", &StartManager::StoryText);
}

void StartManager::Awake() { _instance = this; }

void StartManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void StartManager::Init(int score) {
  _last_score = score;
  ShowStory();
  // This clears _return_open, so it has to run before ShowReturn sets it.
  ResetPanel();
  if (data::DataManager::Instance().SpaceData().First() == 0) {
    ShowPrefact();
    return;
  }
  ShowLayout();
  if (score >= 1) ShowReturn(score);
}

void StartManager::ShowStory() {
  const auto& conf = ConfManager::Instance();
  const auto story = conf.StoryItems.find(conf.GetConstInt("DefaultStartStory"));
  // An unknown story id leaves the label's text as it was.
  if (StoryText && story != conf.StoryItems.end()) StoryText->SetText(LanguageTool::Get(story->second->name));
}

void StartManager::ResetPanel() {
  _return_open = false;
  auto* panel = gameObject().FindChild("ShowPanel");
  if (panel == nullptr) return;
  for (auto* form : panel->GetComponentsInChildren<FormControl>()) form->Hide();
}

void StartManager::ShowPrefact() {
  if (Space) Space->Hide();
  if (Prefac) Prefac->Show();
}

void StartManager::ShowLayout() {
  if (Prefac) Prefac->Hide();
  if (Space) Space->Show();
}

namespace {

int ScoreCoins(int exp) {
  const int ratio = ConfManager::Instance().GetConstInt("ScoreCoinRatio");
  // Whole division drops the rest: 25 points at a ratio of 10 give 2 coins. A ratio of 0 gives
  // none instead of dividing by zero.
  return ratio == 0 ? 0 : exp / ratio;
}

}  // namespace

void StartManager::ShowReturn(int score) {
  const auto form = ConfManager::Instance().FindForm("ReturnSpace");
  if (!form || !Popup) {
    // Without the popup the score is still the player's.
    engine::Log::Error("hub: no \"ReturnSpace\" popup; the score is credited plainly");
    ExpHandle(score);
    return;
  }
  _return_open = true;
  const std::string content = PlaceholderText::Format(LanguageTool::Get(form->content), score, score, ScoreCoins(score));
  Popup->Open();
  Popup->SetTitle(form->title)
      .SetContent(content)
      .AddButton(form->first, LanguageTool::Get("AdsDoubleExp"), [this, score] { OnDoubleClick(score); })
      .AddButton(form->second, [this, score] { TakeReturn(score); })
      .StartShow();
}

void StartManager::OnDoubleClick(int score) {
  auto* chnl = ChnlControl::Instance();
  // The click is counted before the checks, so it counts even when no advert can be shown.
  if (chnl != nullptr) chnl->AppendStat("AdClick2", 1);
  if (chnl == nullptr || !chnl->CanReward()) {
    UIManager::Toast(LanguageTool::Get("AdvertError1"));
    return;
  }
  // The callback holds only the score and looks the manager up again, as the scene may be gone
  // when the advert ends.
  chnl->ShowReward([score](AdvertCode code) {
    auto* self = StartManager::Instance();
    if (self == nullptr) return;
    if (code != AdvertCode::Reward) {
      UIManager::Toast(LanguageTool::Get("AdvertError2"));
      return;
    }
    // If the plain button has already taken the score, the advert adds nothing and is not counted
    // as shown.
    if (!self->_return_open) return;
    // Coins follow from the doubled score: 25 becomes 50, which at a ratio of 10 gives 5 coins,
    // not twice 2.
    self->TakeReturn(2 * score);
    if (auto* c = ChnlControl::Instance()) c->AppendStat("AdShow2", 1);
  });
}

void StartManager::TakeReturn(int exp) {
  if (!_return_open) return;
  _return_open = false;
  ExpHandle(exp);
  if (Popup) Popup->Close();
}

void StartManager::ExpHandle(int exp) {
  auto& space = data::DataManager::Instance().SpaceData();
  // Experience is stored before CalcLevel runs, because that call takes no argument and has to
  // work from the stored state.
  space.SetExp(space.Exp() + exp);
  const int coins = ScoreCoins(exp);
  if (coins != 0) space.SetCoin(space.Coin() + coins);
  if (space.CalcLevel()) {
    UIManager::Toast(PlaceholderText::Format(LanguageTool::Get("LevelUpTip"), space.Level()));
  }
  // The hub is shown last, so that its texts can pick up the new level and coins.
  if (Space) Space->Show();
}

}  // namespace tess
