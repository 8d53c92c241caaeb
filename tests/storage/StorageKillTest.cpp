// A process killed at any moment while it saves lives must leave, after a restart, every slot
// with each section from one and the same ForceSave, and the story history from that save too.

#include "config/ConfManager.h"
#include "foundation/JsonText.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/StoryData.h"
#include "life/VeskData.h"
#include "storage/SaveFixture.h"
#include "storage/StorageData.h"
#include "storage/StorageInt.h"
#include "storage/StorageMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <memory>

namespace tess::data {
namespace {

constexpr int kSlots = 2;
constexpr std::array<const char*, 4> kSections{"world", "family", "master", "record"};

// A section whose whole content follows from one number, so that a mix of two saves shows up as
// differing versions.
class VersionSection : public StorageData {
 public:
  VersionSection(StorageMgr& store, std::string name) : StorageData(nullptr, store, std::move(name)) {}
  void Init(const Record& table) override { version = table["v"].AsInt(); }
  std::optional<Record> Pack() const override {
    Record table = Record::NewObject();
    table.Set("v", Record(version));
    // 4000 letters make each save write a fair amount of data, and the letter changes with the
    // version: 27 % 26 = 1 gives 'b'.
    table.Set("pad", Record(std::string(4000, static_cast<char>('a' + version % 26))));
    return table;
  }
  int version = -1;
};

// One save slot with the number "year" and four sections, all tied to the same store.
struct Slot {
  explicit Slot(int index) {
    // The second argument is true for a slot that does not exist yet.
    store.Init(index, !StorageMgr::Exist(index));
    for (const char* name : kSections) sections.push_back(std::make_unique<VersionSection>(store, name));
  }
  void Load() {
    year.Load();
    for (auto& section : sections) section->Load();
  }
  void Write(int version) {
    year.Init(version);
    year.Save();
    for (auto& section : sections) {
      section->version = version;
      section->Change();
      section->Save();
    }
    // The saves above belong together from here on: this call is the unit that a kill must leave
    // whole or absent.
    store.ForceSave();
  }
  // Declared first, so it is built before the year and the sections that refer to it and destroyed
  // after them.
  StorageMgr store;
  StorageInt year{nullptr, store, "year"};
  std::vector<std::unique_ptr<VersionSection>> sections;
};

// Runs in the forked child until it is killed, and opens its slots there, after the fork.
[[noreturn]] void SaveForever() {
  std::vector<std::unique_ptr<Slot>> slots;
  for (int i = 0; i < kSlots; ++i) slots.push_back(std::make_unique<Slot>(i));
  // Only slot 0 is read. With slot 0 at 8 and slot 1 at 7, the writer goes on with 9 in both.
  slots[0]->Load();
  for (int version = slots[0]->year.Value() + 1;; ++version) {
    for (auto& slot : slots) slot->Write(version);
  }
}

using StorageKillTest = SaveFixture;

TEST_F(StorageKillTest, EverySlotHoldsOneWholeForceSaveAfterKill) {
  int progressed = 0;
  KillWhileSaving(25, 40000, SaveForever, [&](int round) {
    std::array<int, kSlots> years{};
    for (int index = 0; index < kSlots; ++index) {
      if (!StorageMgr::Exist(index)) {
        // Marks a slot whose first save had not completed before the kill; there is nothing to
        // compare in it.
        years[index] = -1;
        continue;
      }
      Slot slot(index);
      // Four sections and the year make five keys; fewer would mean that part of a first save is
      // missing.
      EXPECT_EQ(slot.store.Keys().size(), kSections.size() + 1) << "slot " << index;
      slot.Load();
      years[index] = slot.year.Value();
      for (const auto& section : slot.sections) {
        EXPECT_EQ(section->version, years[index])
            << "slot " << index << " section " << section->Key() << " round " << round;
      }
    }
    // Slot 0 is flushed before slot 1 within a version, so slot 1 never runs ahead. It may lag by
    // more than one: a restarted writer goes on from slot 0's version.
    if (years[1] >= 0) {
      EXPECT_GE(years[0], years[1]);
    }
    if (years[0] > 0) ++progressed;
  });
  EXPECT_GT(progressed, 0) << "no save ever completed before a kill";
}

// The shipped game's life: every year of play changes the master and the story history together.
struct PlayedLife {
  static constexpr int kMoney = static_cast<int>(MasterPropType::Money);
  // Drops the life held in memory first, so that with create false everything read afterwards
  // comes from the store.
  explicit PlayedLife(bool create) {
    DataManager::ResetInstance();
    auto& conf = ConfManager::Instance();
    if (create) {
      EXPECT_TRUE(Vesk().Create(0, conf.GetConstInt("DefaultStartStory"), conf.GetConstInt("DefaultStartBorn")));
    } else {
      Vesk().Load(0);
    }
  }
  static VeskData& Vesk() { return DataManager::Instance().VeskData(); }
  static StoryData& History() { return DataManager::Instance().StoryData(); }
  int Money() const { return Vesk().Master().GetProp(MasterPropType::Money); }
  int Figures() const { return static_cast<int>(History().Figures().size()); }
  [[noreturn]] void PlayForever() {
    // Continues the numbering after a restart: with n figures stored the next one is 100000 + n,
    // an id this loop has not used before. Money and figures thus grow by one each per save.
    for (int figure = 100000 + Figures();; ++figure) {
      Vesk().DoGain(kMoney, 1);
      History().AddFigure(figure);
      Vesk().Save();
    }
  }
};

TEST_F(StorageKillTest, TheLifeAndItsStoryHistoryAreSavedTogetherAfterKill) {
  auto& conf = ConfManager::Instance();
  conf.LoadStartup();
  conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
  // Creates the life before the first fork, so that every round finds one to load, and notes its
  // starting values.
  const auto [money, figures] = [] {
    PlayedLife life(true);
    return std::pair{life.Money(), life.Figures()};
  }();
  int played = 0;
  KillWhileSaving(25, 40000, [] { PlayedLife(false).PlayForever(); }, [&](int round) {
    ASSERT_TRUE(StorageMgr::Exist(0)) << "round " << round;
    PlayedLife life(false);
    // Three completed saves give a difference of 3 on both sides; 3 against 2 would mean that the
    // two parts came from different saves.
    EXPECT_EQ(life.Money() - money, life.Figures() - figures) << "slot and story history differ, round " << round;
    // The stored life grows from round to round, so the last value covers them all.
    played = life.Figures() - figures;
  });
  EXPECT_GT(played, 0) << "no year was ever saved before a kill";
}

}  // namespace
}  // namespace tess::data
