/*
 * Fills the panel that ends a life and carries out the player's exit from it. OnInit sets the
 * fixed labels, OnOpen takes the opener's values, and ShowResultData writes the figures and picks
 * one of two exit buttons by the death flag. The handlers share _data: ShowScoreData reads it for
 * the score rows, and OnSpaceClick takes it away, so a result is left only once. Names and
 * sentence patterns come from the config tables.
 */
#include "ui/ResultControl.h"

#include <string>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "flow/GameControl.h"
#include "flow/GameView.h"
#include "life/DataManager.h"
#include "life/LifeConf.h"
#include "life/ResultData.h"
#include "life/StoryData.h"
#include "life/VeskData.h"
#include "storage/StorageMgr.h"

namespace tess {

ENGINE_COMPONENT(ResultControl);
ENGINE_ACTION(ResultControl, OnScoreClick);
ENGINE_ACTION(ResultControl, OnScoreClose);
ENGINE_ACTION(ResultControl, OnSpaceClick);

namespace {

using C = data::LifeConf;

// A text the layout leaves unset is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// With a value of 120 the result is the key's text followed by ": 120".
std::string Labelled(const char* key, int value) { return C::Text(key) + ": " + std::to_string(value); }

}  // namespace

void ResultControl::Fields(engine::FieldList<ResultControl>& f) {
  f.Inherit<FormControl>();
  f.Add("ResultTitle", &ResultControl::ResultTitle);
  f.Add("ScoreTitle", &ResultControl::ScoreTitle);
  f.Add("SpouseText", &ResultControl::SpouseText);
  f.Add("ChildText", &ResultControl::ChildText);
  f.Add("ReputeText", &ResultControl::ReputeText);
  f.Add("ScoreText", &ResultControl::ScoreText);
  f.Add("ImpactText", &ResultControl::ImpactText);
  f.Add("SumupDesc", &ResultControl::SumupDesc);
  f.Add("RemarkText", &ResultControl::RemarkText);
  f.Add("ScoreDesc", &ResultControl::ScoreDesc);
  f.Add("SpaceDesc", &ResultControl::SpaceDesc);
  f.Add("CloseDesc", &ResultControl::CloseDesc);
  f.Add("SumupPanel", &ResultControl::SumupPanel);
  f.Add("ScorePanel", &ResultControl::ScorePanel);
  f.Add("ScoreList", &ResultControl::ScoreList);
}

void ResultControl::OnInit() {
  SetText(ScoreTitle, C::Text("ScoreTitle"));
  SetText(SumupDesc, C::Text("SumupDesc"));
  SetText(ScoreDesc, C::Text("ScoreDesc"));
  SetText(SpaceDesc, C::Text("SpaceDesc"));
  SetText(CloseDesc, C::Text("CloseDesc"));
}

void ResultControl::OnOpen() {
  // A missing "data" falls back to null and takes the error branch; a missing "death" counts as
  // false, which is the review case.
  _data = GetParam<std::shared_ptr<data::ResultData>>("data", nullptr);
  const bool death = GetParam<bool>("death", false);
  if (!_data) {
    // Nothing to show or to keep: only the close button leads out.
    engine::Log::Error("ResultControl: opened without a result");
    if (SpaceDesc) SetActive(SpaceDesc->gameObject().parent(), false);
    if (CloseDesc) SetActive(CloseDesc->gameObject().parent(), true);
    return;
  }
  SetText(ResultTitle, _data->Name());
  ShowResultData(*_data, death);
}

// The score panel is hidden on each call, so rows filled for an earlier result do not stay in
// view.
void ResultControl::ShowResultData(const data::ResultData& data, bool death) {
  SetActive(SumupPanel.Get(), true);
  SetActive(ScorePanel.Get(), false);
  SetText(SpouseText, Labelled("SpousesDesc", data.spouses));
  SetText(ChildText, Labelled("ChildsDesc", data.childs));
  SetText(ReputeText, Labelled("ReputeDesc", data.repute));
  SetText(ImpactText, Labelled("ImpactDesc", data.impact));
  SetText(ScoreText, Labelled("ScoreDesc", data.score));
  // The label's parent is switched, not the label, so the whole button goes. Exactly one of the
  // two gets true.
  if (SpaceDesc) SetActive(SpaceDesc->gameObject().parent(), death);
  if (CloseDesc) SetActive(CloseDesc->gameObject().parent(), !death);
  SetText(RemarkText, RemarkOf(data));
}

// Birth, sign and post run on in one line; the death sentence and each remark start a new one. A
// lookup that finds nothing drops its sentence, except for the death sentence, which is written in
// any case.
std::string ResultControl::RemarkOf(const data::ResultData& data) {
  const auto& cm = C::M();
  std::string text;
  if (const auto born = C::Find2(cm.StoryBorns, 1, data.born)) {
    text += C::Format(C::Text("BornRemark"), {C::Text(born->name)});
  }
  // An flevel without a sign table of its own uses table 3. If the keys are 1, 2 and 3, an flevel
  // of 2 looks in 2 and an flevel of 5 looks in 3.
  const int level = cm.MasterSign1s.contains(data.flevel) ? data.flevel : 3;
  if (const auto sign = C::Find2(cm.MasterSign1s, level, data.sign)) {
    text += C::Format(C::Text("SignRemark"), {C::Text(sign->name)});
  }
  if (const auto post = C::Find(cm.CareerItem1s, data.post)) {
    text += C::Format(C::Text("PostRemark"), {C::Text(post->name)});
  }
  const auto death = C::Find(cm.MasterDeaths, data.death);
  // An unknown death id leaves the cause empty but keeps the age.
  text += "\n" + C::Format(C::Text("DeathRemark"), {std::to_string(data.age), death ? C::Text(death->name) : ""});
  for (const int id : data.remarks) {
    if (const auto remark = C::Find(cm.RemarkItem1s, id)) text += "\n" + C::Text(remark->desc);
  }
  return text;
}

void ResultControl::ShowScoreData() {
  if (!_data || !ScoreList) return;
  // Old rows are hidden first and turned on again one by one as they are filled, so rows beyond
  // the current count stay hidden.
  ScoreList->HideChilds();
  SetActive(ScorePanel.Get(), true);
  int index = 0;
  for (const auto& [kind, row] : C::M().MasterScores) {
    auto* item = ScoreList->GetChild(index++, kRowTemplate);
    if (item == nullptr) break;
    if (auto* label = item->FindChild("Text")) {
      if (auto* text = label->GetComponent<engine::ui::Text>()) {
        text->SetText(C::Text(row->name) + ": " + std::to_string(_data->GetScore(kind)));
      }
    }
    item->SetActive(true);
  }
}

void ResultControl::OnScoreClose() { SetActive(ScorePanel.Get(), false); }

void ResultControl::OnSpaceClick() {
  // The pointer moves to a local, which makes a second press return early and keeps the result
  // alive for the calls below.
  const auto data = std::move(_data);
  _data = nullptr;
  if (!data) return;  // a second press of the same result
  auto& root = data::DataManager::Instance();
  auto& story = root.StoryData();
  // The result enters the history and is saved before the slot is deleted, so the life is not
  // dropped before it has been recorded.
  story.AddResult(data);
  story.Save();
  root.VeskData().StorageMgr().Delete();
  auto* game = GameControl::Instance();
  if (game != nullptr) {
    game->ChangeView(GameView::Start, data->score);
    game->UploadResult(data);
  } else {
    engine::Log::Error("ResultControl: no game controller to return to the hub; the result is kept, not uploaded");
  }
  Close();
}

}  // namespace tess
