/*
 * Turns a server reply into the ranking rows. OnInit reads the texts and binds the tabs, so it has
 * to run before OnOpen, which picks the first tab. A pick goes through ClickType and ShowRank to
 * LoadRank, which gets its address from RankUrl; the reply then passes through ReadRanks to
 * ShowRows. Tabs and rows are reused from load to load, and both carry their value in
 * itemBtn::nData, where the click handler reads it back.
 */
#include "screens/RankControl.h"

#include <algorithm>
#include <any>
#include <exception>
#include <string>
#include <utility>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "flow/GameConfig.h"
#include "flow/ResultUpload.h"
#include "foundation/DeviceTool.h"
#include "foundation/JsonText.h"
#include "foundation/NetworkTool.h"
#include "foundation/SecretTool.h"
#include "life/LifeConf.h"
#include "life/ResultData.h"
#include "screens/PanelTool.h"
#include "screens/itemBtn.h"
#include "services/ChnlControl.h"
#include "ui/ShowParam.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(RankControl);

namespace {

using C = data::LifeConf;
constexpr int kStory = 1;

// The points per kind of a ranked life come enciphered; a row without them still ranks.
Record ReadScores(const Record& element, const std::string& key) {
  const Record* scores = element.Find("scores");
  // Missing, non-text or empty scores give an empty object without a log line, unlike text that
  // fails to decipher or parse.
  if (scores == nullptr || !scores->IsText() || scores->AsText().empty()) return Record::NewObject();
  // An exception is caught per life, so one bad text costs that row its scores and not the whole
  // reply.
  try {
    if (auto plain = JsonText::Parse(SecretTool::RijndaelDecrypt(scores->AsText(), key)); plain && plain->IsObject()) {
      return std::move(*plain);
    }
    engine::Log::Warning("ranking: a life's scores are not an object");
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("ranking: a life's scores cannot be deciphered: ") + error.what());
  }
  return Record::NewObject();
}

void SetInteractable(engine::GameObject& tab, bool on) {
  if (auto* button = tab.GetComponent<engine::ui::Selectable>()) button->SetInteractable(on);
}

}  // namespace

void RankControl::Fields(engine::FieldList<RankControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &RankControl::TitleText);
  f.Add("ResultControl", &RankControl::ResultControl);
  f.Add("btnPanel", &RankControl::btnPanel);
  f.Add("itemParent", &RankControl::itemParent);
  f.Add("NoticeText", &RankControl::NoticeText);
}

void RankControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("RankDesc"));
  age_desc = PanelTool::Text("AgeDesc");
  sign_desc = PanelTool::Text("SignDesc");
  post_desc = PanelTool::Text("PostDesc");
  integral_desc = PanelTool::Text("ScoreDesc");
  InitBtn();
}

// Each opening starts at the first tab and requests its ranking again, whichever tab was chosen
// before.
void RankControl::OnOpen() {
  if (!btnPanel || btnPanel->childCount() == 0) return;
  if (auto* first = btnPanel->GetChild(0)->GetComponent<itemBtn>()) ClickType(*first);
}

// Pairs births with tabs in table order. With 3 births and 5 tabs, tabs 0 to 2 are filled and tabs
// 3 and 4 hidden; with 6 births and 5 tabs, an error is logged and the sixth birth gets no tab.
void RankControl::InitBtn() {
  if (!btnPanel) return;
  const auto& groups = ConfManager::Instance().StoryBorns;
  const auto births = groups.find(kStory);
  const std::size_t count = births == groups.end() ? 0 : births->second.size();
  if (count > btnPanel->childCount()) {
    engine::Log::Error("ranking: " + std::to_string(count) + " births but only " +
                       std::to_string(btnPanel->childCount()) + " tabs");
  }
  std::size_t i = 0;
  if (births != groups.end()) {
    for (const auto& [id, born] : births->second) {
      if (i >= btnPanel->childCount()) break;
      engine::GameObject* tab = btnPanel->GetChild(i++);
      // The table holds a language key; a plain name passes through unchanged.
      PanelTool::SetText(*tab, "Text", PanelTool::Text(born->name));
      if (auto* btn = tab->GetComponent<itemBtn>()) {
        // Without the clear, a second InitBtn would leave two handlers on the tab and one press
        // would load twice.
        btn->clickEvents.Clear();
        btn->clickEvents.Add([this](itemBtn& pressed) { ClickType(pressed); });
        btn->nData = born->id;
      }
      tab->SetActive(true);
    }
  }
  for (; i < btnPanel->childCount(); ++i) btnPanel->GetChild(i)->SetActive(false);
}

void RankControl::ClickType(itemBtn& btn) {
  // any_cast matches the exact type: a tab that InitBtn never filled still holds itemBtn's default
  // std::string and yields null here.
  const int* born = std::any_cast<int>(&btn.nData);
  if (born == nullptr) {
    engine::Log::Error("ranking: tab " + btn.gameObject().Path() + " carries no birth");
    return;
  }
  // All tabs are enabled before the pressed one is disabled; the other way round the chosen tab
  // would become pressable again.
  InitClickBtn();
  SetInteractable(btn.gameObject(), false);
  ShowRank(*born);
}

void RankControl::InitClickBtn() {
  if (!btnPanel) return;
  for (std::size_t i = 0; i < btnPanel->childCount(); ++i) SetInteractable(*btnPanel->GetChild(i), true);
}

void RankControl::ShowRank(int born) {
  LoadRank(born, [this](const Ranks& ranks) { ShowRows(ranks); });
}

// The token is the MD5 of the query read backwards, without the base address. For platform 1 and
// birth 2 the query is "plat_id=1&born=2" and the hashed text "2=nrob&1=di_talp". Changing the
// order or spelling of the parameters therefore changes the token too. An empty result means there
// is no ranking address.
std::string RankControl::RankUrl(int born) {
  const auto* chnl = ChnlControl::Instance();
  const std::string base = chnl != nullptr ? chnl->RankUrl() : "";
  if (base.empty()) return "";
  const std::string query = "plat_id=" + std::to_string(GameConfig::PlatID) + "&born=" + std::to_string(born);
  const std::string reversed(query.rbegin(), query.rend());
  return base + "?" + query + "&token=" + SecretTool::Md5Encrypt(reversed);
}

// Calls back only with a reply that could be read; every other way out goes through LoadFailed.
void RankControl::LoadRank(int born, LoadBack back) {
  const std::string url = RankUrl(born);
  if (url.empty()) {
    engine::Log::Info("ranking: no ranking address, nothing to load");
    LoadFailed();
    return;
  }
  // Rows of an earlier load stay visible while the new request runs, so the loading notice appears
  // only when there are none.
  if (!RowsShown()) ShowNotice(PanelTool::Text("RankLoading"));
  NetworkTool::AsyncGet(*this, url, [this, back = std::move(back)](bool ok, const std::string& body) {
    if (!ok) {
      engine::Log::Warning("ranking: the request failed");
      LoadFailed();
      return;
    }
    auto ranks = ReadRanks(body, DeviceTool::UniqueCode(), ResultUpload::Key());
    if (!ranks) {
      engine::Log::Warning("ranking: the reply is not an object with an array \"ranks\"");
      LoadFailed();
      return;
    }
    back(*ranks);
  });
}

std::optional<RankControl::Ranks> RankControl::ReadRanks(const std::string& body, const std::string& me,
                                                         const std::string& key) {
  const auto reply = JsonText::Parse(body);
  const Record* list = reply && reply->IsObject() ? reply->Find("ranks") : nullptr;
  if (list == nullptr || !list->IsArray()) return std::nullopt;
  Ranks ranks;
  for (std::size_t i = 0; i < list->Size(); ++i) {
    const Record& element = (*list)[i];
    // Skipped elements leave no gap: from an object, a number and an object come two entries,
    // which ShowRows numbers 1 and 2.
    if (!element.IsObject()) continue;
    // The reply is read-only here, so the deciphered scores replace the enciphered text in a copy,
    // and Init reads that.
    Record row = element.Clone();
    row.Set("scores", ReadScores(element, key));
    auto data = std::make_shared<data::ResultData>();
    data->Init(row);
    const Record* owner = element.Find("key");
    // An empty code would be found in every key.
    data->temp = !me.empty() && owner != nullptr && owner->IsText() && owner->AsText().find(me) != std::string::npos;
    ranks.push_back(std::move(data));
  }
  return ranks;
}

void RankControl::ShowRows(const Ranks& ranks) {
  if (!itemParent) return;
  // Hiding every row first keeps a shorter list from leaving old rows below it: after 10 lives and
  // then 3, rows 3 to 9 stay hidden.
  for (std::size_t i = 0; i < itemParent->childCount(); ++i) itemParent->GetChild(i)->SetActive(false);
  ShowNotice(ranks.empty() ? PanelTool::Text("RankEmpty") : "");
  if (ranks.empty() || itemParent->childCount() == 0) return;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    engine::GameObject* row = PanelTool::ModelRow(*itemParent, i);
    if (row == nullptr) break;
    ShowRow(*row, static_cast<int>(i), ranks[i]);
  }
}

void RankControl::ShowRow(engine::GameObject& row, int index, const std::shared_ptr<data::ResultData>& data) {
  PanelTool::SetText(row, "nameT", data->Name());
  PanelTool::SetText(row, "integralT", PanelTool::Line(integral_desc, std::to_string(data->score)));
  PanelTool::SetText(row, "ageT", PanelTool::Line(age_desc, std::to_string(data->age)));
  PanelTool::SetText(row, "RankNumber", std::to_string(index + 1));
  PanelTool::SetText(row, "otherT", OtherText(*data));
  if (auto* btn = row.GetComponent<itemBtn>()) {
    // Rows are reused, so the handler of the previous load has to go, or one press would open the
    // result several times. The new one reads the life from nData, which must hold exactly this
    // shared_ptr type for the cast to succeed.
    btn->clickEvents.Clear();
    btn->clickEvents.Add([this](itemBtn& pressed) {
      if (const auto* life = std::any_cast<std::shared_ptr<data::ResultData>>(&pressed.nData)) OpenResult(*life);
    });
    btn->nData = data;
  }
  if (engine::GameObject* mine = row.FindChild("myImg")) mine->SetActive(data->temp);
}

// Either part may be missing when its table has no matching row; the two spaces are added only
// between two present parts, and with neither the text is empty.
std::string RankControl::OtherText(const data::ResultData& data) const {
  std::string text;
  if (const auto sign = C::Find2(C::M().MasterSign1s, data.flevel, data.sign)) {
    text = PanelTool::Line(sign_desc, C::Text(sign->name));
  }
  if (const auto post = C::Find(C::M().CareerItem1s, data.post)) {
    if (!text.empty()) text += "  ";
    text += PanelTool::Line(post_desc, C::Text(post->name));
  }
  return text;
}

void RankControl::OpenResult(const std::shared_ptr<data::ResultData>& data) {
  if (!ResultControl || !data) {
    engine::Log::Error("ranking: no result panel to show a life in");
    return;
  }
  ShowParam param;
  param["data"] = data;
  param["death"] = false;
  ResultControl->Open(std::move(param));
}

// The toast appears on every failure, the notice only when no rows are visible; otherwise the
// empty text hides it.
void RankControl::LoadFailed() {
  const std::string text = PanelTool::Text("RankLoadError");
  UIManager::Toast(text);
  ShowNotice(RowsShown() ? "" : text);
}

// The first row stands for the whole list, because ShowRows hides all rows and then fills them
// from index 0.
bool RankControl::RowsShown() const {
  return itemParent && itemParent->childCount() > 0 && itemParent->GetChild(0)->activeSelf();
}

void RankControl::ShowNotice(const std::string& text) {
  if (!NoticeText) return;
  NoticeText->SetText(text);
  NoticeText->gameObject().SetActive(!text.empty());
}

}  // namespace tess
