/*
 * Runs the coin button as a cycle: the label counts down, a click after the wait opens the offer,
 * and a rewarded advert pays coins and restarts the wait. The range read on the click travels
 * through the callbacks, so the payment uses the same bounds the popup named.
 */
#include "screens/BlankBtnControl.h"

#include "config/ConfManager.h"
#include "config/FormInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "foundation/CommonTool.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "screens/PanelTool.h"
#include "services/ChnlControl.h"

namespace tess {

ENGINE_COMPONENT(BlankBtnControl);
ENGINE_ACTION(BlankBtnControl, OnClick);

void BlankBtnControl::Fields(engine::FieldList<BlankBtnControl>& f) {
  f.Add("showText", &BlankBtnControl::showText);
  f.Add("PopupControl", &BlankBtnControl::PopupControl);
  f.Add("timeManage", &BlankBtnControl::timeManage);
  f.Add("SpaceControl", &BlankBtnControl::SpaceControl);
}

void BlankBtnControl::Start() {
  // A wait that ran out in an earlier run leaves the offer showing.
  if (timeManage && timeManage->GetOver() && showText) showText->SetText(PanelTool::Text("CoinDesc"));
  started_ = true;
  InitTime();
}

void BlankBtnControl::OnEnable() {
  // An enable that comes before Start is ignored, as Start makes the first InitTime call itself.
  if (started_) InitTime();
}

void BlankBtnControl::InitTime() {
  if (!timeManage || timeManage->GetOver()) return;
  int seconds = timeManage->GetRemaining();
  // A wait still in progress goes on from its remainder, say 90 seconds; with nothing left to
  // count, the full configured length is used.
  if (seconds <= 0) seconds = ConfManager::Instance().GetConstInt("TimeAddCoin");
  timeManage->InitTime(seconds, [this] { ShowTime(); });
  if (showText) showText->SetText(timeManage->timeStr());
}

void BlankBtnControl::ShowTime() {
  if (!showText || !timeManage) return;
  showText->SetText(timeManage->GetOver() ? PanelTool::Text("CoinDesc") : timeManage->timeStr());
}

void BlankBtnControl::OnClick() {
  // A missing timer counts as a wait still running, so no offer opens without one.
  if (!timeManage || !timeManage->GetOver()) {
    PanelTool::Toast(PanelTool::Text("TimeNotUp"));
    return;
  }
  const auto& conf = ConfManager::Instance();
  const int min = conf.GetConstInt("TimeCoinMin");
  const int max = conf.GetConstInt("TimeCoinMax");
  const auto form = conf.FindForm("TimeAddCoin");
  if (!form) return;
  if (!PopupControl) {
    engine::Log::Error("free coins: no popup to show \"TimeAddCoin\" in");
    return;
  }
  auto* popup = PopupControl.Get();
  popup->Open();
  popup->SetTitle(form->title)
      .SetContent(PlaceholderText::Format(PanelTool::Text(form->content), min, max))
      .AddButton(form->first, [this, min, max] { OnAdvertClick(min, max); })
      .AddButton(form->second, [popup] { popup->Close(); })
      .ShowClose()
      .StartShow();
}

void BlankBtnControl::OnAdvertClick(int min, int max) {
  const auto* chnl = ChnlControl::Instance();
  // Counted before the availability check, so clicks that find no advert are included.
  if (chnl != nullptr) chnl->AppendStat("AdClick4", 1);
  if (chnl == nullptr || !chnl->CanReward()) {
    PanelTool::Toast(PanelTool::Text("AdvertError1"));
    return;
  }
  chnl->ShowReward([this, min, max](AdvertCode type) { OnAdvertBack(type, min, max); });
}

void BlankBtnControl::OnAdvertBack(AdvertCode type, int min, int max) {
  // Any other result pays nothing and leaves the popup and the finished wait as they are, so the
  // player can try again.
  if (type != AdvertCode::Reward) {
    PanelTool::Toast(PanelTool::Text("AdvertError2"));
    return;
  }
  const int amount = CommonTool::Random(min, max);
  const auto& space = data::DataManager::Instance().SpaceData();
  space.SetCoin(space.Coin() + amount);
  // Must come before InitTime, which returns at once while the timer still reports its wait as
  // over.
  if (timeManage) timeManage->SetOverType();
  InitTime();
  if (PopupControl) PopupControl->Close();
  if (SpaceControl) SpaceControl->Show();
  if (const auto* chnl = ChnlControl::Instance()) chnl->AppendStat("AdShow4", 1);
  PanelTool::Toast(PlaceholderText::Format(PanelTool::Text("CoinAddNote"), amount));
}

}  // namespace tess
