/*
 * Tests the account-wide values kept by SpaceData: experience, coin, level, colour and the sets of
 * owned stories and colours. SetUp fills the ConfManager tables with four guest levels, three
 * stories and three colours, and the expected numbers below come from those rows. Tests that need
 * proof of durability change a value, call Restart and read it back through a fresh SpaceData, so
 * nothing held by the old object can answer. The level tests also check that experience and level
 * stay consistent when the process is killed between saves.
 */
#include "life/SpaceData.h"

#include "config/ConfManager.h"
#include "engine/Prefs.h"
#include "storage/SaveFixture.h"
#include "storage/StorageTool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tess::data {
namespace {

class SpaceDataTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    ConfManager& conf = ConfManager::Instance();
    // Levels 0 and 1 need 100 and 200; level 2 needs more than 50; level 3 is the top.
    const int up_exps[] = {100, 200, 400, 0};
    for (int level = 0; level < 4; ++level) {
      auto row = std::make_shared<GuestLevel>();
      row->level = level;
      row->init_age = 16 + level;
      row->up_exp = up_exps[level];
      conf.GuestLevels[level] = row;
    }
    AddStory(1, 1, 0);
    AddStory(2, 1, 50);
    AddStory(3, 0, 0);
    // Only the first entry names std::pair; the bare braces after it convert to the type it fixes.
    for (const auto& [id, free] : {std::pair{1, 1}, {2, 0}, {3, 1}}) {
      auto row = std::make_shared<ColorItem>();
      row->id = id;
      row->free = free;
      conf.ColorItems[id] = row;
    }
  }

  static void AddStory(int id, int open, int cost) {
    auto row = std::make_shared<StoryItem>();
    row->id = id;
    row->open = open;
    row->cost = cost;
    ConfManager::Instance().StoryItems[id] = row;
  }

  // The copy keeps the set's own iteration order, so the expected vectors also pin that order.
  static std::vector<int> Ids(const SpaceData::IntSet& set) { return {set.begin(), set.end()}; }
};

TEST_F(SpaceDataTest, FirstPlayUnlocksFreeStoriesAndColoursOnEveryStart) {
  {
    SpaceData space;
    space.Init();
    // Story 2 is open but costs 50, and story 3 costs nothing but is not open. Only story 1 meets
    // both conditions.
    EXPECT_EQ(Ids(space.Storys()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(space.Colors()), (std::vector<int>{1, 3}));
    EXPECT_EQ(space.Color(), 3);  // the last free colour
    // Moves the colour away from 3, so that finding 3 after the restart shows a fresh choice and
    // not a leftover.
    space.SetColor(1);
  }
  Restart();
  SpaceData again;
  again.Init();  // "first" still 0: the free ones again, and the colour with them
  EXPECT_EQ(again.Color(), 3);
  EXPECT_EQ(StorageTool::LoadString("storys"), "[1]");
  EXPECT_EQ(StorageTool::LoadString("colors"), "[1, 3]");
}

TEST_F(SpaceDataTest, LaterStartsLoadTheStoredSets) {
  StorageTool::Save("first", 1);
  // Story 5 has no row in StoryItems and is still loaded: stored ids are not filtered against the
  // configuration.
  StorageTool::Save("storys", std::string("[2, 5]"));
  StorageTool::Save("colors", std::string("garbage"));
  SpaceData space;
  space.Init();
  EXPECT_EQ(Ids(space.Storys()), (std::vector<int>{2, 5}));
  // Text that does not parse gives an empty set, not an exception.
  EXPECT_TRUE(space.Colors().empty());
  EXPECT_EQ(space.Color(), 0);
}

TEST_F(SpaceDataTest, AccountValuesAreDurableWhenTheyChange) {
  {
    SpaceData space;
    // No save is requested here, so each setter has to make its value durable by itself.
    space.SetExp(40);
    space.SetCoin(7);
    space.SetFirst(1);
  }
  Restart();
  SpaceData space;
  EXPECT_EQ(space.Exp(), 40);
  EXPECT_EQ(space.Coin(), 7);
  EXPECT_EQ(space.First(), 1);
  EXPECT_EQ(space.Level(), 0);  // a new device starts at level 0
  EXPECT_EQ(space.LevelConf()->init_age, 16);
}

TEST_F(SpaceDataTest, AccountValuesLiveUnderTheirOwnKeys) {
  SpaceData space;
  space.SetExp(1);
  space.SetCoin(2);
  space.SetLevel(3);
  space.SetFirst(1);
  space.SetColor(3);
  for (const auto& [key, value] :
       {std::pair{"exp", 1}, {"coin", 2}, {"level", 3}, {"first", 1}, {"color", 3}}) {
    // Reads the raw setting, because a round trip through SpaceData would still pass if a key were
    // renamed on both sides.
    EXPECT_EQ(Settings().GetInt(key), value) << key;
  }
}

TEST_F(SpaceDataTest, CalcLevelWalksAcrossLevels) {
  // The rows with 99 and 100 bracket the threshold: having exactly the needed experience is enough
  // to rise.
  const struct {
    int level, exp;
    bool rose;
    int new_level, left;
  } cases[] = {
      {0, 350, true, 2, 50},   // 100 + 200, then 50 is not enough for level 2
      {0, 99, false, 0, 99},
      {0, 100, true, 1, 0},
      {2, 5000, true, 3, 4600},  // the top level keeps all further experience
      {3, 5000, false, 3, 5000},
  };
  for (const auto& c : cases) {
    SpaceData space;
    // The rounds share one store, so level and experience are both set before CalcLevel runs.
    space.SetLevel(c.level);
    space.SetExp(c.exp);
    EXPECT_EQ(space.CalcLevel(), c.rose) << c.level << " " << c.exp;
    EXPECT_EQ(space.Level(), c.new_level) << c.level << " " << c.exp;
    EXPECT_EQ(space.Exp(), c.left) << c.level << " " << c.exp;
  }
}

TEST_F(SpaceDataTest, CalcLevelStopsAtTheLastLevelWithARow) {
  ConfManager::Instance().GuestLevels.erase(2);
  ConfManager::Instance().GuestLevels.erase(3);
  SpaceData space;
  space.SetExp(1000);
  const LogCapture log;
  EXPECT_TRUE(space.CalcLevel());
  // Level 0 spends 100 of the 1000. The 900 left would cover level 1's 200, but level 2 has no
  // row, so the walk stops with the rest unspent and LevelConf still finds a row.
  EXPECT_EQ(space.Level(), 1);
  EXPECT_EQ(space.Exp(), 900);
  EXPECT_TRUE(Logged(log, "GuestLevels has no row for level 2"));
  EXPECT_NO_THROW(space.LevelConf());
}

// Experience earned in steps of 4 and spent in levels of 3 keeps 3 * level + exp a multiple of 4
// at every durable moment, unless a level is spent without being written.
[[noreturn]] void LevelForever() {
  SpaceData space;
  for (;;) {
    // Going back to zero at 900 keeps the loop within the configured levels. Both zeros are
    // written before a single Save, whereas the setters would make each one durable separately.
    if (space.Level() >= 900) {
      engine::Prefs& settings = engine::Prefs::Instance();
      settings.SetInt("exp", 0);
      settings.SetInt("level", 0);
      settings.Save();
    }
    // From 0 the first rounds end at level 1 with 1 left, level 2 with 2 left and level 4 with 0
    // left, which gives 4, 8 and 12 for 3 * level + exp.
    space.SetExp(space.Exp() + 4);
    space.CalcLevel();
  }
}

TEST_F(SpaceDataTest, AKillNeverKeepsSpentExperienceWithoutItsLevel) {
  ConfManager& conf = ConfManager::Instance();
  conf.GuestLevels.clear();
  for (int level = 0; level <= 1000; ++level) {
    auto row = std::make_shared<GuestLevel>();
    row->level = level;
    row->up_exp = 3;
    conf.GuestLevels[level] = row;
  }
  int progressed = 0;
  KillWhileSaving(25, 20000, LevelForever, [&](int round) {
    const SpaceData space;
    // If the first level were spent but not written, level 0 with 1 left would give 1, which is
    // not a multiple of 4.
    EXPECT_EQ((3 * space.Level() + space.Exp()) % 4, 0)
        << "level " << space.Level() << " exp " << space.Exp() << " round " << round;
    if (space.Level() > 0) ++progressed;
  });
  // An account still at 0 and 0 passes the check above trivially, so at least one round must have
  // reached a level.
  EXPECT_GT(progressed, 0) << "no level was ever reached before a kill";
}

TEST_F(SpaceDataTest, BuyStoryAndColours) {
  SpaceData space;
  space.SetCoin(40);
  EXPECT_EQ(space.BuyStory(9), ErrorCode::ConfigError);
  EXPECT_EQ(space.BuyStory(2), ErrorCode::CoinError);
  space.SetCoin(60);
  EXPECT_EQ(space.BuyStory(2), ErrorCode::Success);
  EXPECT_EQ(space.Coin(), 10);
  // Init was never called, so the free story 1 is absent and only the bought one is stored.
  EXPECT_EQ(StorageTool::LoadString("storys"), "[2]");

  space.SetColor(9);
  EXPECT_EQ(space.Color(), 0);
  // Colour 2 can be chosen although it is neither free nor owned. Colour 9 has no row and leaves
  // the value as it was.
  space.SetColor(2);
  EXPECT_EQ(space.Color(), 2);
  space.AddColor(2);
  space.AddColor(9);
  space.AddColor(2);
  EXPECT_EQ(StorageTool::LoadString("colors"), "[2]");
}

}  // namespace
}  // namespace tess::data
