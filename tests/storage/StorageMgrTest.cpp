#include "storage/StorageMgr.h"

#include "engine/Log.h"
#include "foundation/JsonText.h"
#include "storage/StorageData.h"
#include "storage/StorageInt.h"
#include "storage/SaveFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tess::data {
namespace {

// A section whose whole content is one record, as the life's JSON sections are.
class TableSection : public StorageData {
 public:
  TableSection(StorageMgr& store, std::string name) : StorageData(nullptr, store, std::move(name)) {}
  void Init(const Record& table) override {
    content = table;
    ++inits;
  }
  std::optional<Record> Pack() const override { return content; }
  void Set(std::string member, Record value) {
    if (!content.IsObject()) content = Record::NewObject();
    content.Set(std::move(member), std::move(value));
    Change();
  }
  Record content = Record::NewObject();
  int inits = 0;
};

std::vector<std::string> PendingKeys(const StorageMgr& store) {
  std::vector<std::string> keys;
  for (const auto& unit : store.Pending()) keys.push_back(unit.key);
  return keys;
}

using StorageMgrTest = SaveFixture;

TEST_F(StorageMgrTest, QueuesKeyListAfterFirstWriteAndCoalescesRewrites) {
  StorageMgr store;
  store.Init(0, true);
  store.SaveInt("year", 1200);
  store.SaveString("master", "{}");
  store.SaveInt("year", 1201);
  EXPECT_EQ(PendingKeys(store), (std::vector<std::string>{"0_year", "0_keys", "0_master"}));
  EXPECT_EQ(std::get<int>(store.Pending()[0].obj), 1201);
  EXPECT_EQ(std::get<std::string>(store.Pending()[1].obj), R"(["0_year", "0_master"])");

  store.ForceSave();
  EXPECT_TRUE(store.Pending().empty());
  store.SaveInt("year", 1202);  // known key: the list is not queued again
  EXPECT_EQ(PendingKeys(store), (std::vector<std::string>{"0_year"}));
}

TEST_F(StorageMgrTest, ExistsOnlyAfterFirstFlushAndUntilDelete) {
  StorageMgr store;
  store.Init(3, true);
  store.SaveInt("year", 5);
  EXPECT_FALSE(StorageMgr::Exist(3));
  store.ForceSave();
  EXPECT_TRUE(StorageMgr::Exist(3));
  EXPECT_FALSE(StorageMgr::Exist(0));

  store.Delete();
  EXPECT_FALSE(StorageMgr::Exist(3));
  EXPECT_FALSE(Settings().HasKey("3_year"));
}

TEST_F(StorageMgrTest, LifeSurvivesRestartKeyForKey) {
  {
    StorageMgr store;
    store.Init(0, true);
    StorageInt year(nullptr, store, "year");
    TableSection master(store, "master");
    year.Init(1234);
    master.Set("name", Record("中文"));
    master.Set("props", Record::NewArray());
    year.Save();
    master.Save();
    EXPECT_FALSE(year.Changed());
    EXPECT_FALSE(master.Changed());
    store.ForceSave();
  }
  Restart();
  StorageMgr store;
  store.Init(0, false);
  EXPECT_EQ(store.Keys().size(), 2u);
  EXPECT_TRUE(store.Keys().contains("0_year"));
  EXPECT_TRUE(store.Keys().contains("0_master"));
  StorageInt year(nullptr, store, "year");
  TableSection master(store, "master");
  year.Load();
  master.Load();
  EXPECT_EQ(year.Value(), 1234);
  EXPECT_EQ(JsonText::Write(master.content).value_or(""), R"({"name":"\u4e2d\u6587", "props":[]})");
  EXPECT_FALSE(master.Changed());
}

TEST_F(StorageMgrTest, UnchangedSectionsWriteNothing) {
  StorageMgr store;
  store.Init(0, true);
  StorageInt year(nullptr, store, "year");
  TableSection world(store, "world");
  year.Save();
  world.Save();
  store.ForceSave();
  year.Save();
  world.Save();
  EXPECT_TRUE(store.Pending().empty());

  year.SetValue(0);  // same value: still unchanged
  year.Save();
  EXPECT_TRUE(store.Pending().empty());
  year.SetValue(7);
  year.Save();
  EXPECT_EQ(PendingKeys(store), (std::vector<std::string>{"0_year"}));
}

TEST_F(StorageMgrTest, SlotsAreSeparateAndDeleteErasesOnlyItsOwn) {
  StorageMgr first;
  first.Init(0, true);
  first.SaveInt("year", 1);
  first.SaveString("world", "{}");
  first.ForceSave();
  StorageMgr second;
  second.Init(1, true);
  second.SaveInt("year", 2);
  second.ForceSave();

  EXPECT_EQ(first.LoadInt("year"), 1);
  EXPECT_EQ(second.LoadInt("year"), 2);
  EXPECT_EQ(second.LoadString("world"), "");

  second.Delete();
  EXPECT_FALSE(StorageMgr::Exist(1));
  EXPECT_FALSE(Settings().HasKey("1_year"));
  EXPECT_TRUE(StorageMgr::Exist(0));
  EXPECT_EQ(first.LoadInt("year"), 1);

  first.Init(0, true);  // a new life in slot 0 erases the old one
  EXPECT_FALSE(Settings().HasKey("0_year"));
  EXPECT_FALSE(Settings().HasKey("0_world"));
  EXPECT_FALSE(StorageMgr::Exist(0));
}

TEST_F(StorageMgrTest, LostKeyListDeletesNothingAndNewLifeOverwrites) {
  Settings().SetInt("0_year", 99);
  Settings().SetString("0_master", R"({"old":1})");
  Settings().SetString("0_keys", "not json");
  Settings().Save();

  StorageMgr store;
  store.Init(0, true);
  EXPECT_EQ(store.LoadInt("year"), 99);
  store.SaveInt("year", 5);
  store.ForceSave();
  EXPECT_EQ(store.LoadInt("year"), 5);
  EXPECT_EQ(store.LoadString("master"), R"({"old":1})");
}

TEST_F(StorageMgrTest, MissingOrBrokenSectionKeepsMemoryState) {
  Settings().SetString("0_world", "{broken");
  Settings().SetString("0_family", "[1, 2]");
  Settings().SetString("0_record", R"({"notes":["a"]})");
  Settings().Save();
  StorageMgr store;
  store.Init(0, false);

  TableSection master(store, "master");
  TableSection world(store, "world");
  TableSection family(store, "family");
  TableSection record(store, "record");
  master.Set("kept", Record(1));
  const LogCapture log;
  for (TableSection* section : {&master, &world, &family, &record}) section->Load();

  EXPECT_EQ(master.inits, 0);
  EXPECT_TRUE(master.Changed());
  EXPECT_EQ(master.content["kept"].AsInt(), 1);
  EXPECT_EQ(world.inits, 0);
  EXPECT_EQ(family.inits, 0);  // an array is not a section
  EXPECT_EQ(record.inits, 1);
  EXPECT_FALSE(record.Changed());
  EXPECT_TRUE(log.Saw("0_") && log.Saw("world"));
}

TEST_F(StorageMgrTest, SectionThatCannotBeWrittenStaysChanged) {
  StorageMgr store;
  store.Init(0, true);
  TableSection master(store, "master");
  Record loop = Record::NewArray();
  loop.Add(loop);  // holds itself: no JSON text exists for it
  master.Set("loop", loop);

  const LogCapture log;
  master.Save();
  EXPECT_TRUE(master.Changed());
  EXPECT_TRUE(store.Pending().empty());
  EXPECT_TRUE(log.Saw("master"));
  master.content.Erase("loop");
  loop.Array()->Clear();  // break the cycle so the record can be freed
  master.Save();
  EXPECT_FALSE(master.Changed());
  EXPECT_EQ(PendingKeys(store), (std::vector<std::string>{"0_master", "0_keys"}));
}

TEST_F(StorageMgrTest, SmallReadsAndWrites) {
  StorageMgr store;
  store.Init(2, true);
  EXPECT_EQ(store.Index(), 2);
  store.SaveFloat("f", 1.5f);
  store.SaveLong("l", 1234567890123LL);
  Record array = Record::NewArray();
  array.Add(Record(1));
  EXPECT_TRUE(store.SaveArray("a", array));
  EXPECT_TRUE(store.SaveTable("none", std::nullopt));
  store.ForceSave();
  EXPECT_EQ(store.LoadFloat("f"), 1.5f);
  EXPECT_EQ(store.LoadLong("l"), 1234567890123LL);
  EXPECT_TRUE(store.LoadArray("a").has_value());
  EXPECT_FALSE(store.LoadTable("a").has_value());
  EXPECT_FALSE(Settings().HasKey("2_none"));
  EXPECT_TRUE(store.ContainKey("_l"));
  EXPECT_FALSE(store.ContainKey("year"));
  Settings().SetString("2_l", "12x");
  EXPECT_EQ(store.LoadLong("l"), 0);
}

}  // namespace
}  // namespace tess::data
