/*
 * Brings a headless game into a new life and gives tests the means to raise events, click popup
 * buttons and read what is on screen. Enter does the set-up in a fixed order: channel
 * configuration, scene, new life, closing of the life's opening panels, then clean records. After
 * that Raise queues an event and runs frames, Press clicks a button and runs frames, and the
 * reading helpers look at the popup as it stands at that moment. They share popup_, which Enter
 * sets, so none of them may be used before Enter has succeeded. Notes and journal lines are
 * emptied at the end of Enter, so a test starts with none from the opening.
 */
#include "flow/PopupHandlerFixture.h"

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/EventManager.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"
#include "services/AdsHandler.h"
#include "services/FakeHandlers.h"
#include "services/HandlerRegistry.h"
#include "ui/FlowControl.h"
#include "ui/TextFloat.h"
#include "ui/UIManager.h"

namespace flow_test {

// Adverts that are always ready and always closed before their end.
class CloseAds : public tess::AdsHandler {
 public:
  void Init(const tess::Record&) override { Back(); }
  bool CanInsert() override { return false; }
  bool CanReward() override { return true; }
  bool ShowInsert(tess::AdCallback) override { return false; }
  // The callback is stored first because the close is reported within this same call, before
  // ShowReward returns true. No frame passes between showing the advert and its end.
  bool ShowReward(tess::AdCallback call) override {
    ad_call_ = std::move(call);
    DoShowback(tess::AdvertCode::Close);
    return true;
  }
};
// Enter picks this class by the text "CloseAds" in the channel's "hdlr" field, so the name there
// and the class name here have to change together.
SDK_HANDLER(CloseAds);

namespace {

using testing_support::FakeJournal;

// The closing brace is added last so the optional part fits before it. With "CloseAds" the text
// gains an "ads" object whose "hdlr" is CloseAds; with null the "ads" key is left out altogether,
// not written empty.
std::string ChnlFor(const char* ads) {
  std::string chnl = R"({"plat": 1, "chnl": 10002, "game": 10005, "stat": {"hdlr": "FakeStat", "name": "stat"})";
  if (ads != nullptr) chnl += std::string(R"(, "ads": {"hdlr": ")") + ads + R"(", "name": "ads"})";
  return chnl + "}";
}

// A missing child and an inactive one both read as "", so a test can't tell them apart. An active
// child must carry a Text component, as the result is used unchecked.
std::string TextOf(const engine::GameObject& row, const char* child) {
  const auto* object = row.FindChild(child);
  if (object == nullptr || !object->activeSelf()) return "";
  return object->GetComponent<engine::ui::Text>()->text();
}

}  // namespace

void PopupHandlerFixture::Enter(Ads ads) {
  FakeJournal::Clear();
  // Ads::None ends as null, which makes ChnlFor leave the adverts out.
  const char* hdlr = ads == Ads::Reward ? "FakeAds" : ads == Ads::Close ? "CloseAds" : nullptr;
  // The channel file is overlaid before the scene is loaded, so that start-up already runs with
  // it.
  UseAssets(Overlay({{"chnl.json", ChnlFor(hdlr)}}));
  game().LoadScene("load");
  ASSERT_TRUE(RunToMain());
  const auto& conf = tess::ConfManager::Instance();
  ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(
      tess::GameView::Stage2,
      std::vector<int>{conf.GetConstInt("DefaultSaveIndex"), conf.GetConstInt("DefaultStartStory"),
                       conf.GetConstInt("DefaultStartBorn")}));
  popup_ = tess::StageManager::Instance()->PopupControl.Get();
  ASSERT_NE(popup_, nullptr);
  // The life's own first events go out; this test's start with an empty queue and no popup.
  auto* flow = tess::StageManager::Instance()->FlowControl.Get();
  // Closing one panel can let the next queued event open another, hence several rounds: frames
  // first, so that a waiting event can show its panel, then the close.
  for (int i = 0; i < 3; ++i) {
    game().StepFrames(3);
    if (popup_->IsShow()) popup_->Close();
    if (flow != nullptr && flow->IsShow()) flow->Close();
  }
  game().StepFrames(6);
  // Comes after the last frames of the opening, so that events which were still waiting then do
  // not reach the test.
  tess::StageManager::Instance()->EventMgr().Init();
  note_id_ = Vesk().OnNoteNotify.Add([this](const std::string& note) { notes_.push_back(note); });
  notes_.clear();
  FakeJournal::Clear();
}

void PopupHandlerFixture::TearDown() {
  // The listener captures this fixture, so it has to go before the fixture is destroyed.
  Vesk().OnNoteNotify.Remove(note_id_);
  FakeJournal::Clear();
}

tess::data::VeskData& PopupHandlerFixture::Vesk() const { return tess::data::DataManager::Instance().VeskData(); }

// Queuing alone shows nothing; the three frames give the pump time to hand the event to its
// handler, so callers can check the popup straight after.
void PopupHandlerFixture::Raise(const std::string& name, const tess::data::EventArgs& args) {
  Vesk().DoEventNotify(name, args);
  game().StepFrames(3);
}

std::string PopupHandlerFixture::Title() const { return popup_->TitleText->text(); }
std::string PopupHandlerFixture::Content() const { return popup_->ContentText->text(); }

// The index must belong to an existing button: the child is dereferenced without a check.
std::string PopupHandlerFixture::ButtonText(int i) const { return TextOf(*popup_->ListControl->GetChild(i), "Text"); }
std::string PopupHandlerFixture::ButtonLine(int i) const { return TextOf(*popup_->ListControl->GetChild(i), "Cost"); }

void PopupHandlerFixture::Press(int i) {
  game().Step();  // lay out what changed since the last frame
  engine::ui::EventSystem::Click(*popup_->ListControl->GetChild(i));
  game().StepFrames(3);
}

// Gives "" when there is no UI yet, no float panel or no text on show, so it can be polled at any
// time.
std::string PopupHandlerFixture::Toast() const {
  const auto* ui = tess::UIManager::Instance();
  if (ui == nullptr || !ui->TextFloat) return "";
  const auto* text = ui->TextFloat->ShownText();
  return text != nullptr ? text->text() : "";
}

// Builds a member tied to the life's family but does not add it there; that is left to the caller.
// The family must already have at least one costar, since the first one is copied from. Birth is
// counted back from the current year: in year 1200 an age of 30 gives 1170.
std::shared_ptr<tess::data::CostarData> PopupHandlerFixture::Member(int relat, int sex, int age) const {
  auto member = std::make_shared<tess::data::CostarData>(&Vesk().Family());
  // Looks and character of the life's first member, so every description has its rows.
  const auto& first = *Vesk().Family().costars.begin()->second;
  member->face = first.face;
  member->fchar = first.fchar;
  member->trait = first.trait;
  member->dirct = first.dirct;
  member->fname = "张";
  member->lname = sex > 0 ? "甲" : "乙";
  member->sex = sex;
  member->relat = relat;
  member->birth = Vesk().Year() - age;
  member->death = -1;
  return member;
}

// Matches only at the start of a line and keeps the journal's order, so tests can compare
// sequences as well as counts.
std::vector<std::string> PopupHandlerFixture::Journal(const std::string& prefix) {
  std::vector<std::string> lines;
  for (const auto& line : FakeJournal::Lines())
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

}  // namespace flow_test
