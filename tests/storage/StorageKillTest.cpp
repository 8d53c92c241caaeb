// A process killed at any moment while it saves lives must leave, after a restart, every slot
// with each section from one and the same ForceSave.

#include "foundation/JsonText.h"
#include "storage/SaveFixture.h"
#include "storage/StorageData.h"
#include "storage/StorageInt.h"
#include "storage/StorageMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tess::data {
namespace {

constexpr int kSlots = 2;
constexpr std::array<const char*, 4> kSections{"world", "family", "master", "record"};

class VersionSection : public StorageData {
 public:
  VersionSection(StorageMgr& store, std::string name) : StorageData(nullptr, store, std::move(name)) {}
  void Init(const Record& table) override { version = table["v"].AsInt(); }
  std::optional<Record> Pack() const override {
    Record table = Record::NewObject();
    table.Set("v", Record(version));
    table.Set("pad", Record(std::string(4000, static_cast<char>('a' + version % 26))));
    return table;
  }
  int version = -1;
};

struct Slot {
  explicit Slot(int index) {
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
    store.ForceSave();
  }
  StorageMgr store;
  StorageInt year{nullptr, store, "year"};
  std::vector<std::unique_ptr<VersionSection>> sections;
};

[[noreturn]] void SaveForever() {
  std::vector<std::unique_ptr<Slot>> slots;
  for (int i = 0; i < kSlots; ++i) slots.push_back(std::make_unique<Slot>(i));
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
        years[index] = -1;
        continue;
      }
      Slot slot(index);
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

}  // namespace
}  // namespace tess::data
