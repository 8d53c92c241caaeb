// The atlas: the story's memories, figures and goods by kind, with what its lives have collected.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/FigureItem.h"
#include "config/LanguageTool.h"
#include "config/MemoryItem.h"
#include "config/MemoryKind.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "life/DataManager.h"
#include "life/FigureTool.h"
#include "life/StoryData.h"
#include "screens/AtlasControl.h"
#include "screens/ScreenFixture.h"
#include "storage/StorageTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::LanguageTool;

// Opens the atlas over stored histories of two stories, with story 1 current. A derived fixture
// changes only Story1(); SetUp stores it, starts the screen and opens the panel, so a test body
// begins with filled lists. In each list, group k is a header at child 2k followed by its grid at
// 2k + 1, which Header() and Grid() turn into lookups.
class AtlasControlTest : public ScreenFixture {
 protected:
  // The story histories the lives before this one left behind.
  virtual std::string Story1() const { return R"({"memorys":[],"figures":[],"goodss":[]})"; }
  void PrepareLife(tess::data::VeskData&) override {
    auto& story = tess::data::DataManager::Instance().StoryData();
    story.Init(2);
    tess::data::StorageTool::Save("story_1", Story1());
    tess::data::StorageTool::Save("story_2", std::string(R"({"memorys":[1003, 2001],"figures":[90002],"goodss":[102]})"));
    // Story 1 is selected only after both records are stored, so its collections come from the
    // history just written. The record of story 2 is there as a contrast: its ids must not show up
    // in the counts of story 1.
    story.Init(1);
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    View().OnAtlasClick();
    game().Step();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // closed panel.
    ASSERT_TRUE(Panel().IsShow());
  }

  tess::AtlasControl& Panel() { return *Stage("ShowPanel/Atlas").GetComponent<tess::AtlasControl>(); }
  void Tab(const char* name) { Click(Stage(std::string("ShowPanel/Atlas/Box/Tabs/") + name)); }
  // Counts active children only, because a list can hold hidden rows; ChildCount() alone would
  // include those too.
  static int Shown(const tess::ListControl& list) {
    int count = 0;
    for (int i = 0; i < list.ChildCount(); ++i) count += list.GetChild(i)->activeSelf() ? 1 : 0;
    return count;
  }
  static tess::ListControl& Grid(const tess::ListControl& list, int k) {
    return *list.GetChild(2 * k + 1)->GetComponent<tess::ListControl>();
  }
  std::string Header(const tess::ListControl& list, int k) const { return TextAt(*list.GetChild(2 * k), "Text"); }
  static std::string Sprite(const engine::GameObject& cell) {
    return cell.FindChild("Icon/Image")->GetComponent<engine::ui::Image>()->spritePath();
  }
  // Builds the expected header: Kind("MaleDesc", 1, 20) gives the translated word followed by
  // "(1/20)".
  static std::string Kind(const std::string& key, int count, int total) {
    return LanguageTool::Get(key) + "(" + std::to_string(count) + "/" + std::to_string(total) + ")";
  }
};

// Walks the three tabs through one table of cases, comparing each list with the grouped config
// table it is built from.
TEST_F(AtlasControlTest, NothingCollectedShowsEveryGroupAtZeroAndBlankCellsThatDoNotOpen) {
  const auto& conf = ConfManager::Instance();
  struct Tab {
    const char* tab;
    const tess::ListControl* list;
    int groups;
  };
  for (const Tab& tab : {Tab{"Memory", Panel().MemoryList.Get(), static_cast<int>(conf.MemoryItem2s.size())},
                         Tab{"Figure", Panel().FigureList.Get(), static_cast<int>(conf.FigureItem2s.size())},
                         Tab{"Goods", Panel().GoodsList.Get(), static_cast<int>(conf.GoodsItem2s.size())}}) {
    SCOPED_TRACE(tab.tab);
    // The local struct Tab hides the fixture's method of the same name, so the call needs this->.
    this->Tab(tab.tab);
    ASSERT_GT(tab.groups, 1);
    EXPECT_EQ(Shown(*tab.list), 2 * tab.groups);
    for (int k = 0; k < tab.groups; ++k) {
      const auto& grid = Grid(*tab.list, k);
      // The total in the header must equal the cells visible in its own grid: six cells need
      // "(0/6)". Searching for the part in brackets leaves the translated group name out of the
      // comparison.
      EXPECT_NE(Header(*tab.list, k).find("(0/" + std::to_string(Shown(grid)) + ")"), std::string::npos);
      for (int j = 0; j < Shown(grid); ++j) {
        EXPECT_EQ(TextAt(*grid.GetChild(j), "Name"), "????");
        EXPECT_EQ(Sprite(*grid.GetChild(j)), "Sprite/unkown");
      }
    }
    // A blank cell must ignore the press; opening a popup would give away an entry not yet
    // collected.
    Click(*Grid(*tab.list, 0).GetChild(0));
    EXPECT_FALSE(Popup().IsShow());
  }
  Look("atlas_empty");
  EXPECT_EQ(Header(*Panel().FigureList, 0), Kind("MaleDesc", 0, 20));
  EXPECT_EQ(Header(*Panel().FigureList, 1), Kind("FemaleDesc", 0, 20));
}

// A history with two deliberate oddities: memory 1002 is stored before 1001, and 999 is an id
// without a goods row. GoogleTest calls SetUp on the finished object, so this override is the one
// stored.
class AtlasCollectedTest : public AtlasControlTest {
 protected:
  std::string Story1() const override {
    return R"({"memorys":[1002, 1001],"figures":[90001],"goodss":[101, 999]})";
  }
};

TEST_F(AtlasCollectedTest, CollectionsOfThisStoryAreCountedShownAndOpened) {
  const auto& memories = *Panel().MemoryList;
  EXPECT_EQ(Header(memories, 0), Kind("MemoryKind_1_Name", 2, 6));
  // Memory 2001 belongs to this second kind but is recorded for story 2 only, so the count stays
  // 0.
  EXPECT_EQ(Header(memories, 1), Kind("MemoryKind_2_Name", 0, 6)) << "another story's memories do not count";
  const auto& cells = Grid(memories, 0);
  // The history lists 1002 first, yet cell 0 shows 1001: cells follow the config table, and the
  // history only decides which of them are uncovered.
  EXPECT_EQ(TextAt(*cells.GetChild(0), "Name"), LanguageTool::Get("MemoryItem_1001_Name")) << "table order";
  EXPECT_EQ(TextAt(*cells.GetChild(1), "Name"), LanguageTool::Get("MemoryItem_1002_Name"));
  EXPECT_EQ(Sprite(*cells.GetChild(0)), "Sprite/memory_1");
  EXPECT_EQ(TextAt(*cells.GetChild(2), "Name"), "????");
  Look("atlas_memory");
  // Cell 1 is memory 1002, so a popup filled from the order of the history would show the title of
  // 1001 and fail below.
  Click(*cells.GetChild(1));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(Popup().TitleText->text(), LanguageTool::Get("MemoryItem_1002_Name"));
  EXPECT_EQ(Shown(*Popup().ListControl), 0) << "a detail, nothing to do";
  Look("atlas_popup");
  Popup().Close();

  Tab("Figure");
  const auto& figures = *Panel().FigureList;
  EXPECT_EQ(Header(figures, 0), Kind("MaleDesc", 1, 20));
  EXPECT_EQ(TextAt(*Grid(figures, 0).GetChild(0), "Name"),
            tess::data::FigureTool::Name(*ConfManager::Instance().FigureItem1s.at(90001)));
  EXPECT_EQ(TextAt(*Grid(figures, 0).GetChild(1), "Name"), "????");
  Look("atlas_figure");

  Tab("Goods");
  // The history holds 101 and 999. Only 101 matches a row, so the header reads 1 of 3, not 2.
  EXPECT_EQ(Header(*Panel().GoodsList, 0), Kind("GoodsKind_1_Name", 1, 3)) << "an id the story lacks counts for nothing";
  EXPECT_EQ(Header(*Panel().GoodsList, 1), Kind("GoodsKind_2_Name", 0, 3));
  Look("atlas_goods");
}

// The memory is added while the panel is already open. Leaving the tab and coming back makes the
// list fill again, and the second kind goes from 0 to 1.
TEST_F(AtlasCollectedTest, WhatThisLifeCollectsJoinsTheAtlas) {
  tess::data::DataManager::Instance().StoryData().AddMemory(2001);
  Tab("Figure");
  Tab("Memory");
  EXPECT_EQ(Header(*Panel().MemoryList, 1), Kind("MemoryKind_2_Name", 1, 6));
}

TEST_F(AtlasCollectedTest, AKindWithoutEntriesHasNoRows) {
  auto& conf = ConfManager::Instance();
  auto empty = std::make_shared<tess::MemoryKind>(*conf.MemoryKinds.begin()->second);
  // Key 0 puts the kind without entries ahead of the real ones, where a row wrongly made for it
  // would push every later group down by two children. The row is a copy, so the shared original
  // keeps its own kind.
  empty->kind = 0;
  tess::ConfMap<tess::MemoryKind> kinds{{0, empty}};
  for (const auto& [kind, row] : conf.MemoryKinds) kinds.emplace(kind, row);
  conf.MemoryKinds = kinds;
  // SetUp has already filled the list from the old table, so it is filled again by hand.
  Panel().ShowMemoryData();
  const auto& memories = *Panel().MemoryList;
  // MemoryItem2s is unchanged, so the number of visible rows must be too, and the first header is
  // still kind 1.
  EXPECT_EQ(Shown(memories), 2 * static_cast<int>(conf.MemoryItem2s.size()));
  EXPECT_EQ(Header(memories, 0), Kind("MemoryKind_1_Name", 2, 6));
}

TEST_F(AtlasCollectedTest, AHeaderFoldsItsGridUntilTheTabIsShownAgain) {
  const auto& memories = *Panel().MemoryList;
  Click(*memories.GetChild(0));
  EXPECT_FALSE(memories.GetChild(1)->activeSelf());
  // Child 3 is the grid of the second group (2 * 1 + 1); folding the first must leave it open.
  EXPECT_TRUE(memories.GetChild(3)->activeSelf());
  Click(*memories.GetChild(0));
  EXPECT_TRUE(memories.GetChild(1)->activeSelf());
  // Folds the second group just before the tab changes. Its grid being active at the end shows
  // that the fold is not remembered.
  Click(*memories.GetChild(2));
  Tab("Goods");
  EXPECT_FALSE(Panel().MemoryPanel->activeSelf());
  EXPECT_EQ(Panel().GoodsText->color(), Panel().ChooseColor);
  EXPECT_EQ(Panel().MemoryText->color(), Panel().NormalColor);
  Tab("Memory");
  EXPECT_TRUE(memories.GetChild(3)->activeSelf());
}

}  // namespace
}  // namespace flow_test
