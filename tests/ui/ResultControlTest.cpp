// The result panel: leaving a finished life keeps its result in the story's history, deletes the
// save slot, returns to the hub with the score and uploads the result; reviewing a kept result
// only shows it. Remarks fall back to the signs of level 3, and the points panel lists every
// score kind.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "engine/ui/Snapshot.h"
#include "flow/HandlerFixture.h"
#include "flow/ResultUpload.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/ResultData.h"
#include "life/StoryData.h"
#include "life/VeskData.h"
#include "ui/FormManager.h"
#include "ui/ListControl.h"
#include "ui/ResultControl.h"
#include "flow/StageManager.h"
#include "ui/StartManager.h"

namespace flow_test {
namespace {

using tess::LanguageTool;

constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";

class ResultControlTest : public HandlerFixture {
 protected:
  void SetUp() override {
    HandlerFixture::SetUp();
    // The upload reads its key from this setting, so it has to be stored before a test finishes a
    // life.
    engine::Prefs::Instance().SetString(tess::ResultUpload::kKeySetting, kKey);
  }
  // The base function is named in full because this member hides it.
  tess::ResultControl& Panel() const { return *HandlerFixture::Panel("Result").GetComponent<tess::ResultControl>(); }

  // The lookup is dereferenced, so the panel has to be built, by Die or Review, before a button is
  // asked for.
  engine::GameObject& Button(const char* name) const {
    return *game_->Find(std::string("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/") + name);
  }
  tess::data::StoryData& Story() const { return tess::data::DataManager::Instance().StoryData(); }
  void Die() {
    Vesk().Master().DoDeath(tess::data::MasterDeathType::老死);
    game().StepFrames(3);
    // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(Shown("Result"));
  }
  // As the past lives open it: the stage's result panel, with death false.
  void Review(std::shared_ptr<tess::data::ResultData> data) {
    // The panel is built once and kept on the stage, so a second Review reuses it instead of
    // adding another under ShowPanel.
    if (!Stage().ResultControl) {
      auto* built = engine::GameObject::Instantiate(tess::ResultControl::kLayout, game().Find("Canvas/StagePanel/ShowPanel"));
      ASSERT_NE(built, nullptr);
      Stage().ResultControl = built->GetComponent<tess::ResultControl>();
    }
    tess::ShowParam param;
    // Only this function's copy of the pointer is moved away; a test that passes its own pointer
    // by copy can still read the result afterwards.
    param["data"] = std::move(data);
    param["death"] = false;
    Panel().Open(std::move(param));
  }
};

TEST_F(ResultControlTest, LeavingTheLifeKeepsTheResultDeletesTheSlotAndReturnsToTheHubWithTheScore) {
  const int slot = tess::ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  // The slot must exist beforehand, or finding it gone later would prove nothing.
  ASSERT_TRUE(Vesk().Exist(slot));
  // The history may already hold results, so the tests compare with the count before instead of a
  // fixed number.
  const auto kept_before = Story().Results().size();
  Die();
  // Taken while the panel is open. The shared pointer keeps the result alive after the panel
  // closes, for the checks on the history, the score and the upload.
  const auto data = Panel().GetParam<std::shared_ptr<tess::data::ResultData>>("data", nullptr);
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(Button("SpaceButton").activeSelf());
  Press(Button("SpaceButton"));

  EXPECT_FALSE(Shown("Result"));
  EXPECT_FALSE(tess::FormManager::Instance().CheckOpen());
  ASSERT_EQ(Story().Results().size(), kept_before + 1);
  // Compares pointers, not contents: the history has to keep the very object the panel showed,
  // which is also the one the upload marks below.
  EXPECT_EQ(Story().Results().back(), data);
  EXPECT_FALSE(Story().Changed()) << "the history is saved";
  EXPECT_FALSE(Vesk().Exist(slot));
  EXPECT_TRUE(Visible("Canvas/StartPanel"));
  EXPECT_FALSE(Visible("Canvas/StagePanel"));
  EXPECT_EQ(tess::StartManager::Instance()->LastScore(), data->score);

  // The upload ends some time after the panel has closed, so the test steps the game until the
  // result is marked, with a limit of 10.
  ASSERT_TRUE(game().StepUntil([&] { return data->upload == 1; }, 10)) << "the server took it";
  EXPECT_EQ(server.Posts(), 1);
  EXPECT_EQ(server.Form().at("score"), std::to_string(data->score));
  EXPECT_EQ(Toast(), LanguageTool::Get("UploadNote1"));
}

TEST_F(ResultControlTest, ReviewingAKeptResultOnlyShowsItAndItsCloseButton) {
  auto data = Vesk().BuildResult();
  // Read after BuildResult, so only the review itself can change the count.
  const auto kept_before = Story().Results().size();
  Review(data);
  EXPECT_FALSE(Button("SpaceButton").activeSelf());
  ASSERT_TRUE(Button("CloseButton").activeSelf());
  EXPECT_EQ(Text("Result/Box/SumupPanel/Numbers/Score"), LanguageTool::Get("ScoreDesc") + ": " + std::to_string(data->score));
  Press(Button("CloseButton"));
  EXPECT_FALSE(Shown("Result"));
  EXPECT_EQ(Story().Results().size(), kept_before);
  // An upload might be sent only in a later frame, so thirty pass before the posts are counted as
  // 0.
  game().StepFrames(30);
  EXPECT_EQ(server.Posts(), 0);
}

TEST_F(ResultControlTest, RemarksUseTheSignsOfLevelThreeWithoutATableAndSkipAMissingPost) {
  const auto& conf = tess::ConfManager::Instance();
  tess::data::ResultData data;
  data.flevel = 99;  // no sign table of its own
  // The number comes from the level 3 table, so for level 99 the sign can be found only through
  // the fallback.
  data.sign = conf.MasterSign1s.at(3).begin()->first;
  data.post = 12345;  // no such post
  data.born = 1;
  data.age = 61;
  data.death = 1;
  const std::string text = tess::ResultControl::RemarkOf(data);
  const auto sign = conf.MasterSign1s.at(3).at(data.sign);
  EXPECT_NE(text.find(tess::PlaceholderText::Format(LanguageTool::Get("SignRemark"), LanguageTool::Get(sign->name))),
            std::string::npos)
      << text;
  // Only the start of the remark is searched for, since the rest may hold a name that a missing
  // post cannot give. The 3 counts bytes, which is one common Chinese character in UTF-8.
  const std::string post_head = LanguageTool::Get("PostRemark").substr(0, 3);
  EXPECT_EQ(text.find(post_head), std::string::npos) << text;
  const auto death = conf.MasterDeaths.find(1);
  // If the table has no row 1 the name is empty, but the remark is still expected, at the start of
  // a line.
  const std::string death_name = death != conf.MasterDeaths.end() ? LanguageTool::Get(death->second->name) : "";
  EXPECT_NE(text.find("\n" + tess::PlaceholderText::Format(LanguageTool::Get("DeathRemark"), 61, death_name)),
            std::string::npos)
      << text;
}

TEST_F(ResultControlTest, ThePointsPanelListsEveryScoreKindInTableOrder) {
  auto data = std::make_shared<tess::data::ResultData>();
  // Only kind 2 gets points, so the other kinds have to be listed with 0 rather than left out.
  data->scores[2] = 340;
  Review(data);
  Press(*game().Find("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/ScoreButton"));
  ASSERT_TRUE(game().Find("Canvas/StagePanel/ShowPanel/Result/Box/ScorePanel")->activeSelf());
  const auto& scores = tess::ConfManager::Instance().MasterScores;
  auto* list = game().Find("Canvas/StagePanel/ShowPanel/Result/Box/ScorePanel/List/Viewport/Content")->GetComponent<tess::ListControl>();
  // The list may hold spare rows, so it can be longer than the table; only the leading ones are
  // read.
  ASSERT_GE(list->ChildCount(), static_cast<int>(scores.size()));
  int index = 0;
  for (const auto& [kind, row] : scores) {
    // Rows are matched to the table by position, so one out of order fails on its text.
    auto* item = list->GetChild(index++);
    ASSERT_TRUE(item->activeSelf());
    EXPECT_EQ(item->FindChild("Text")->GetComponent<engine::ui::Text>()->text(),
              LanguageTool::Get(row->name) + ": " + std::to_string(kind == 2 ? 340 : 0));
  }
  Press(*game().Find("Canvas/StagePanel/ShowPanel/Result/Box/ScorePanel/Close"));
  EXPECT_FALSE(game().Find("Canvas/StagePanel/ShowPanel/Result/Box/ScorePanel")->activeSelf());
}

TEST_F(ResultControlTest, ThePanelFitsTheCanvas) {
  Die();
  game().StepFrames(2);
  // With the variable set the pictures go to that folder and are kept; otherwise they go to a
  // temporary one.
  const char* keep = std::getenv("TESS_KIT_SNAPSHOTS");
  const auto file = (keep != nullptr ? std::filesystem::path(keep) : game().TempDir("look")) / "result.png";
  ASSERT_TRUE(engine::ui::Snapshot::SavePng(file.string()));
  const auto rect = game().Find("Canvas/StagePanel/ShowPanel/Result/Box")->transform().worldRect();
  EXPECT_FLOAT_EQ(rect.width, 640);
  // Heights are measured from the middle of the canvas, so the box has to stay between -640 and
  // 640.
  EXPECT_GE(rect.y, -640);
  EXPECT_LE(rect.y + rect.height, 640);
  Press(*game().Find("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/ScoreButton"));
  game().StepFrames(2);
  ASSERT_TRUE(engine::ui::Snapshot::SavePng((file.parent_path() / "result_scores.png").string()));
}

}  // namespace
}  // namespace flow_test
