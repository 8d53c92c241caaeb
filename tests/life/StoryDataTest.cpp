/*
 * Tests StoryData, which holds the history of one story at a time: the figures, memories and goods
 * met, and the most recent lives. Each story is stored as JSON text under a key such as "story_1",
 * which the tests write beforehand or read back directly. Init picks the story, additions mark it
 * as changed, and Save writes only a changed one. Several tests depend on that flag, both for
 * skipping a needless write and for saving the old story on a switch.
 */
#include "life/StoryData.h"

#include "config/ConfManager.h"
#include "foundation/JsonText.h"
#include "storage/SaveFixture.h"
#include "storage/StorageTool.h"

#include <gtest/gtest.h>

#include <vector>

namespace tess::data {
namespace {

std::shared_ptr<ResultData> Life(int score) {
  auto data = std::make_shared<ResultData>();
  data->score = score;
  return data;
}

// Lists the idents in stored order, so comparisons check which lives were kept and also their
// sequence.
std::vector<int> Idents(const StoryData& story) {
  std::vector<int> idents;
  for (const auto& result : story.Results()) idents.push_back(result->ident);
  return idents;
}

using StoryDataTest = SaveFixture;

TEST_F(StoryDataTest, KeepsLatestLivesUpToTheLimit) {
  StorageTool::Save("story_1", std::string(R"({"limit":3})"));
  StoryData story;
  story.Init(1);
  EXPECT_EQ(story.Limit(), 3);
  // The four lives get idents 0 to 3. With a limit of 3 the oldest is dropped, so the front is
  // ident 1 with score 10, while the numbering goes on at 4.
  for (int i = 0; i < 4; ++i) story.AddResult(Life(10 * i));
  EXPECT_EQ(Idents(story), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(story.NextResult(), 4);
  EXPECT_EQ(story.Results().front()->score, 10);
}

TEST_F(StoryDataTest, HistorySurvivesRestart) {
  {
    StoryData story;
    story.Init(2);
    story.AddFigure(12);
    story.AddMemory(3001);
    story.AddGoods(7);
    // Repeats the earlier figure; the size of 1 after the restart shows that duplicates collapse.
    story.AddFigure(12);
    story.AddResult(Life(55));
    story.Save();
    EXPECT_FALSE(story.Changed());
  }
  Restart();
  StoryData story;
  story.Init(2);
  EXPECT_FALSE(story.Changed());
  EXPECT_EQ(story.Key(), "story_2");
  EXPECT_EQ(story.Figures().size(), 1u);
  EXPECT_TRUE(story.Memorys().contains(3001));
  EXPECT_TRUE(story.Goodss().contains(7));
  ASSERT_EQ(story.Results().size(), 1u);
  EXPECT_EQ(story.Results()[0]->score, 55);
  EXPECT_EQ(story.NextResult(), 1);
}

TEST_F(StoryDataTest, SavesOnlyWhenChanged) {
  StoryData story;
  story.Init(1);
  story.AddFigure(1);
  story.Save();
  // Overwrites the entry behind the object's back. The text survives the next Save only if that
  // Save writes nothing.
  StorageTool::Save("story_1", std::string("untouched"));
  story.Save();
  EXPECT_EQ(StorageTool::LoadString("story_1"), "untouched");
  story.Change();  // e.g. a kept result was marked uploaded
  story.Save();
  EXPECT_NE(StorageTool::LoadString("story_1"), "untouched");
}

TEST_F(StoryDataTest, InitOfLoadedStoryKeepsUnsavedAdditions) {
  StoryData story;
  story.Init(1);
  story.AddFigure(5);
  // Figure 5 was never saved, so reading the store again at this point would lose it.
  story.Init(1);
  EXPECT_TRUE(story.Figures().contains(5));
  EXPECT_TRUE(story.Changed());
}

TEST_F(StoryDataTest, SwitchingStorySavesTheOldOneFirst) {
  StoryData story;
  story.Init(1);
  story.AddResult(Life(9));
  story.Init(2);
  EXPECT_TRUE(story.Results().empty());
  EXPECT_EQ(story.Story(), 2);
  const auto stored = JsonText::Parse(StorageTool::LoadString("story_1"));
  // The next line dereferences the parsed value, so a failed parse has to end the test here.
  ASSERT_TRUE(stored && stored->IsObject());
  EXPECT_EQ((*stored)["results"].Size(), 1u);
}

TEST_F(StoryDataTest, MissingOrZeroLimitUsesTheConstant) {
  ConfManager::Instance().ConstInts["StoryResultLimit"] = 2;
  StorageTool::Save("story_2", std::string(R"({"limit":0, "result":4})"));
  StoryData story;
  story.Init(1);
  EXPECT_EQ(story.Limit(), 2);
  story.Init(2);
  EXPECT_EQ(story.Limit(), 2);
  // A stored limit of 0 counts as missing, so the constant 2 applies. Numbering starts at the
  // stored 4, giving 4, 5 and 6, and the first of them is dropped.
  for (int i = 0; i < 3; ++i) story.AddResult(Life(i));
  EXPECT_EQ(Idents(story), (std::vector<int>{5, 6}));
}

TEST_F(StoryDataTest, NoLimitKeepsEveryLifeAndSaysSo) {
  StoryData story;
  story.Init(1);  // nothing stored and no configured limit
  const LogCapture log;
  for (int i = 0; i < 5; ++i) story.AddResult(Life(i));
  EXPECT_EQ(story.Results().size(), 5u);
  EXPECT_TRUE(Logged(log, "StoryResultLimit"));
}

TEST_F(StoryDataTest, BrokenHistoryStartsEmpty) {
  // The list and the outer object are left unclosed, so the whole text fails to parse and not even
  // the complete first entry is kept.
  StorageTool::Save("story_3", std::string("{\"results\":[{\"ident\":1}"));
  const LogCapture log;
  StoryData story;
  story.Init(3);
  EXPECT_TRUE(story.Results().empty());
  EXPECT_TRUE(Logged(log, "StoryData Init Error"));
}

TEST_F(StoryDataTest, StoredFormSkipsResultsThatAreNotObjects) {
  StorageTool::Save("story_4", std::string(
      R"({"limit":5, "result":8, "figures":[1, "2", "x"], "results":[{"ident":6}, 3, {"ident":7}]})"));
  StoryData story;
  story.Init(4);
  EXPECT_EQ(Idents(story), (std::vector<int>{6, 7}));
  // The text "2" is read as the number 2 and "x" is dropped, which is why the packed form shows
  // [1, 2].
  EXPECT_EQ(story.Figures().size(), 2u);
  EXPECT_EQ(story.NextResult(), 8);
  // Compares the complete text, so the order of the keys and the spacing are fixed as well.
  EXPECT_EQ(JsonText::Write(story.Pack()).value_or(""),
            R"({"limit":5, "result":8, "figures":[1, 2], "memorys":[], "goodss":[], "results":[)"
            + JsonText::Write(story.Results()[0]->Pack()).value_or("") + ", " +
            JsonText::Write(story.Results()[1]->Pack()).value_or("") + "]}");
}

}  // namespace
}  // namespace tess::data
