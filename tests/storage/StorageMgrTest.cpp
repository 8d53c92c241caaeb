/*
 * Drives a save slot from queued writes through ForceSave to the settings store and back. A value
 * is kept under the slot number, an underscore and its name, and the slot's own key list, "0_keys"
 * for slot 0, tells which entries belong to it. Sections sit on top: they hold their content in
 * memory, queue it on Save only when changed, and take it back on Load. Several cases call Restart
 * after ForceSave, so that what they compare is what became durable.
 */
#include "storage/StorageMgr.h"

#include "engine/Log.h"
#include "foundation/JsonText.h"
#include "storage/StorageData.h"
#include "storage/StorageInt.h"
#include "storage/SaveFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tess::data {
namespace {

// A section whose whole content is one record, as the life's JSON sections are.
class TableSection : public StorageData {
 public:
  TableSection(StorageMgr& store, std::string name) : StorageData(nullptr, store, std::move(name)) {}
  // Counting the calls lets a test tell a Load that delivered a record (inits 1) from one that
  // left the section alone (inits 0).
  void Init(const Record& table) override {
    content = table;
    ++inits;
  }
  std::optional<Record> Pack() const override { return content; }
  void Set(std::string member, Record value) {
    // Init can have put any kind of record here; one that is not an object is dropped for an empty
    // object, since members need one.
    if (!content.IsObject()) content = Record::NewObject();
    content.Set(std::move(member), std::move(value));
    // Without this mark a section already saved would be skipped by the next Save and the edit
    // would stay in memory.
    Change();
  }
  Record content = Record::NewObject();
  int inits = 0;
};

// Keeps queue order and the slot prefix, so one comparison checks both the order and that no key
// is queued twice.
std::vector<std::string> PendingKeys(const StorageMgr& store) {
  std::vector<std::string> keys;
  for (const auto& unit : store.Pending()) keys.push_back(unit.key);
  return keys;
}

// The slot as a life lays it out: three int sections and five JSON sections.
struct LifeSlot {
  explicit LifeSlot(StorageMgr& store) : store(store) {
    // The order matters: tables[i] belongs to kLifeKeys[3 + i], so tables[1] is "family" and
    // tables[3] is "record".
    for (const char* name : {"world", "family", "master", "record", "Achievement"}) {
      tables.push_back(std::make_unique<TableSection>(store, name));
    }
  }
  void Save() {
    for (StorageInt* section : {&year, &born, &story}) section->Save();
    for (auto& table : tables) table->Save();
    // One flush after all eight sections, so their writes wait in the queue together.
    store.ForceSave();
  }
  void Load() {
    for (StorageInt* section : {&year, &born, &story}) section->Load();
    for (auto& table : tables) table->Load();
  }
  // Must stay declared above the int sections: their initializers use this member, and members are
  // initialized in declaration order.
  StorageMgr& store;
  StorageInt year{nullptr, store, "year"};
  StorageInt born{nullptr, store, "born"};
  StorageInt story{nullptr, store, "story"};
  std::vector<std::unique_ptr<TableSection>> tables;
};

// Same order as LifeSlot::Save, with the three ints first.
const std::vector<std::string> kLifeKeys{"year", "born", "story", "world", "family", "master",
                                         "record", "Achievement"};

using StorageMgrTest = SaveFixture;

// The first new key queues itself and then the list. "master" lands behind them, yet the list at
// position 1 names it, because a queued entry is updated in place. The second "year" does the same
// at position 0, turning 1200 into 1201.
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

// The last write before the flush decides the kind as well as the value: "year" goes from int to
// string, "born" from float to int. The queued value is a variant, so reading it as the kind first
// queued would throw.
TEST_F(StorageMgrTest, AKeyRewrittenAsAnotherKindIsSavedAsTheNewKind) {
  StorageMgr store;
  store.Init(0, true);
  store.SaveInt("year", 1200);
  store.SaveString("year", "1201");
  store.SaveFloat("born", 2.5f);
  store.SaveInt("born", 3);
  ASSERT_NO_THROW(store.ForceSave());
  EXPECT_TRUE(store.Pending().empty());
  store.SaveInt("story", 4);  // the slot keeps saving afterwards
  store.ForceSave();
  Restart();
  EXPECT_EQ(Settings().GetString("0_year"), "1201");
  EXPECT_EQ(Settings().GetInt("0_born"), 3);
  EXPECT_EQ(Settings().GetInt("0_story"), 4);
}

// An empty queue is no reason to return early, as the settings store also holds values that never
// pass through a StorageMgr.
TEST_F(StorageMgrTest, ForceSaveWithNothingPendingStillSavesTheSettingsStore) {
  StorageMgr store;
  store.Init(0, true);
  Settings().SetInt("coin", 9);  // written by someone else and not yet durable
  ASSERT_TRUE(store.Pending().empty());
  store.ForceSave();
  Restart();
  EXPECT_EQ(Settings().GetInt("coin"), 9);
}

TEST_F(StorageMgrTest, ExistsOnlyAfterFirstFlushAndUntilDelete) {
  StorageMgr store;
  store.Init(3, true);
  store.SaveInt("year", 5);
  // SaveInt has only queued the value; the slot exists from the flush on.
  EXPECT_FALSE(StorageMgr::Exist(3));
  store.ForceSave();
  EXPECT_TRUE(StorageMgr::Exist(3));
  EXPECT_FALSE(StorageMgr::Exist(0));

  store.Delete();
  EXPECT_FALSE(StorageMgr::Exist(3));
  EXPECT_FALSE(Settings().HasKey("3_year"));
  Restart();  // the erase is durable too
  EXPECT_FALSE(StorageMgr::Exist(3));
}

// Nothing is set on the sections, yet the first Save writes all eight keys: a new section counts
// as changed. Checking that they are there first gives the later absence its meaning.
TEST_F(StorageMgrTest, DeleteLeavesNoKeyOfTheSlot) {
  StorageMgr store;
  store.Init(0, true);
  LifeSlot life(store);
  life.Save();
  for (const std::string& key : kLifeKeys) EXPECT_TRUE(Settings().HasKey("0_" + key)) << key;
  store.Delete();
  Restart();
  for (const std::string& key : kLifeKeys) EXPECT_FALSE(Settings().HasKey("0_" + key)) << key;
  EXPECT_FALSE(Settings().HasKey("0_keys"));
}

TEST_F(StorageMgrTest, LifeSurvivesRestartKeyForKey) {
  // The stored form of each section before the restart, in kLifeKeys order. The block ends before
  // Restart, so no section or manager carries values over in memory.
  std::vector<std::string> written;
  {
    StorageMgr store;
    store.Init(0, true);
    LifeSlot life(store);
    life.year.Init(1234);
    life.born.Init(3);
    life.story.Init(1);
    for (std::size_t i = 0; i < life.tables.size(); ++i) {
      life.tables[i]->Set("name", Record("中文"));
      life.tables[i]->Set("n", Record(static_cast<int>(i)));
    }
    life.tables[1]->Set("costars", *JsonText::Parse(R"({"1":{"ident":1}, "2":{"ident":2}})"));
    life.Save();
    for (const std::string& key : kLifeKeys) {
      written.push_back(key == "year" || key == "born" || key == "story"
                            ? std::to_string(Settings().GetInt("0_" + key))
                            : Settings().GetString("0_" + key));
    }
  }
  Restart();
  StorageMgr store;
  // False opens the slot as it stands, and its key list is back in the order the sections were
  // saved.
  store.Init(0, false);
  EXPECT_EQ(std::vector<std::string>(store.Keys().begin(), store.Keys().end()),
            (std::vector<std::string>{"0_year", "0_born", "0_story", "0_world", "0_family",
                                      "0_master", "0_record", "0_Achievement"}));
  LifeSlot life(store);
  life.Load();
  EXPECT_EQ(life.year.Value(), 1234);
  EXPECT_EQ(life.born.Value(), 3);
  EXPECT_EQ(life.story.Value(), 1);
  for (std::size_t i = 0; i < life.tables.size(); ++i) {
    const TableSection& table = *life.tables[i];
    // Loading is not an edit, so a section just loaded has nothing to save.
    EXPECT_FALSE(table.Changed()) << table.Key();
    // The first three entries are the ints, so table 0 ("world") compares with written[3].
    EXPECT_EQ(JsonText::Write(table.content).value_or(""), written[3 + i]) << table.Key();
  }
  EXPECT_EQ(JsonText::Write(life.tables[3]->content).value_or(""),
            R"({"name":"\u4e2d\u6587", "n":3})");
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
  // The key was listed by the first save, so "0_keys" is not queued with it.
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
  // "world" exists in slot 0 only; a missing string loads as empty.
  EXPECT_EQ(second.LoadString("world"), "");

  second.Delete();
  EXPECT_FALSE(StorageMgr::Exist(1));
  EXPECT_FALSE(Settings().HasKey("1_year"));
  EXPECT_TRUE(StorageMgr::Exist(0));
  EXPECT_EQ(first.LoadInt("year"), 1);

  // A new life in slot 0 erases the old one in the transaction of its first save; a kill
  // before that save leaves the old life, and a new Init before it erases nothing.
  first.Init(0, true);
  EXPECT_TRUE(Settings().HasKey("0_world"));
  // Opening the slot again with false drops the erase that the Init before it had prepared, so
  // this flush leaves "0_world" in place.
  first.Init(0, false);
  first.ForceSave();
  EXPECT_TRUE(Settings().HasKey("0_world"));
  first.Init(0, true);
  first.SaveInt("year", 5);
  first.ForceSave();
  Restart();
  EXPECT_EQ(Settings().GetInt("0_year"), 5);
  // The new life saved only "year"; the old "world" went in that same flush.
  EXPECT_FALSE(Settings().HasKey("0_world"));
  EXPECT_TRUE(StorageMgr::Exist(0));
}

// With an unreadable list the manager knows no keys, so the new life has nothing to erase. "year"
// is replaced because it is written again, while "master" keeps its old text.
TEST_F(StorageMgrTest, LostKeyListDeletesNothingAndNewLifeOverwrites) {
  Settings().SetInt("0_year", 99);
  Settings().SetString("0_master", R"({"old":1})");
  Settings().SetString("0_keys", "not json");
  Settings().Save();

  StorageMgr store;
  store.Init(0, true);
  // Init alone changes nothing in the store, so the old value is still read.
  EXPECT_EQ(store.LoadInt("year"), 99);
  store.SaveInt("year", 5);
  store.ForceSave();
  EXPECT_EQ(store.LoadInt("year"), 5);
  EXPECT_EQ(store.LoadString("master"), R"({"old":1})");
}

TEST_F(StorageMgrTest, DamagedKeyListErasesOnlyKeysOfItsSlot) {
  Settings().SetInt("coin", 50);
  Settings().SetInt("1_year", 7);
  Settings().SetInt("0_year", 3);
  // Of the four entries only "0_year" counts: "coin" has no slot prefix, "1_year" belongs to slot
  // 1 and "0_" has no name after the prefix. Were the others kept, Delete would erase the coins
  // and another slot's year.
  Settings().SetString("0_keys", R"(["coin", "1_year", "0_", "0_year"])");
  Settings().Save();
  // Created before Init because it collects only lines written while it lives.
  const LogCapture log;
  StorageMgr store;
  store.Init(0, false);
  EXPECT_EQ(store.Keys().size(), 1u);
  store.Delete();
  EXPECT_EQ(Settings().GetInt("coin"), 50);
  EXPECT_EQ(Settings().GetInt("1_year"), 7);
  EXPECT_FALSE(Settings().HasKey("0_year"));
  EXPECT_TRUE(Logged(log, "\"coin\""));
}

TEST_F(StorageMgrTest, MissingOrBrokenSectionKeepsMemoryState) {
  // Three stored forms: text that does not parse, valid JSON of the wrong kind, and a proper
  // object. "master" has no entry at all.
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
  // A Load that finds nothing leaves the mark alone, so the next Save still writes the value held
  // in memory.
  EXPECT_TRUE(master.Changed());
  EXPECT_EQ(master.content["kept"].AsInt(), 1);
  EXPECT_EQ(world.inits, 0);
  EXPECT_EQ(family.inits, 0);  // an array is not a section
  EXPECT_EQ(record.inits, 1);
  EXPECT_FALSE(record.Changed());
  EXPECT_TRUE(Logged(log, "0_") && Logged(log, "world"));
}

TEST_F(StorageMgrTest, SectionThatCannotBeWrittenStaysChanged) {
  StorageMgr store;
  store.Init(0, true);
  TableSection master(store, "master");
  Record loop = Record::NewArray();
  // Copies of an array record share one array, which is why adding it to itself makes a cycle.
  loop.Add(loop);  // holds itself: no JSON text exists for it
  master.Set("loop", loop);

  const LogCapture log;
  master.Save();
  // The failed Save queues nothing and keeps the mark, so a later Save tries again once the
  // content can be written.
  EXPECT_TRUE(master.Changed());
  EXPECT_TRUE(store.Pending().empty());
  EXPECT_TRUE(Logged(log, "master"));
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
  // A missing table counts as success and writes no key, as the check for "2_none" shows.
  EXPECT_TRUE(store.SaveTable("none", std::nullopt));
  store.ForceSave();
  EXPECT_EQ(store.LoadFloat("f"), 1.5f);
  EXPECT_EQ(store.LoadLong("l"), 1234567890123LL);
  EXPECT_TRUE(store.LoadArray("a").has_value());
  EXPECT_FALSE(store.LoadTable("a").has_value());
  EXPECT_FALSE(Settings().HasKey("2_none"));
  // The argument carries the underscore of the stored key "2_l", unlike the bare names given to
  // Save and Load.
  EXPECT_TRUE(store.ContainKey("_l"));
  EXPECT_FALSE(store.ContainKey("year"));
  // Longs are read from text, and the whole text must be a number: "12x" gives 0, not 12.
  Settings().SetString("2_l", "12x");
  EXPECT_EQ(store.LoadLong("l"), 0);
}

}  // namespace
}  // namespace tess::data
