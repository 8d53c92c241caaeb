/*
 * Checks the helpers that write single values, int sets and int maps straight to the settings
 * store, and the pair that turns containers of nested units into JSON records and back. Tests that
 * touch the store use the fixture, whose Restart shows that a save needs no separate flush. The
 * nested tests work on records in memory and need no fixture. The Cheat types come last, as named
 * views on the same store.
 */
#include "storage/StorageTool.h"

#include "foundation/JsonText.h"
#include "storage/CheatInt.h"
#include "storage/SaveFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tess::data {
namespace {

// A nested record that remembers what it read.
class Unit : public StorageUnit {
 public:
  void Init(const Record& record) override { value = record["v"].AsInt(); }
  Record Pack() const override {
    Record table = Record::NewObject();
    table.Set("v", Record(value));
    return table;
  }
  int value = 0;
};

std::shared_ptr<Unit> MakeUnit(int value) {
  auto unit = std::make_shared<Unit>();
  unit->value = value;
  return unit;
}

std::string Text(const Record& record) { return JsonText::Write(record).value_or("<none>"); }

Record Parse(std::string_view text) { return JsonText::Parse(text).value_or(Record()); }

using StorageToolTest = SaveFixture;

TEST_F(StorageToolTest, ScalarsAreDurableAtOnce) {
  StorageTool::Save("i", 7);
  // Too large for 32 bits, so a narrowing anywhere on the way would show.
  StorageTool::Save("l", std::int64_t{-9000000000});
  StorageTool::Save("f", 0.25f);
  StorageTool::Save("s", std::string("文字"));
  Restart();
  EXPECT_EQ(StorageTool::LoadInt("i"), 7);
  EXPECT_EQ(StorageTool::LoadLong("l"), -9000000000);
  EXPECT_EQ(StorageTool::LoadFloat("f"), 0.25f);
  EXPECT_EQ(StorageTool::LoadString("s"), "文字");
  EXPECT_EQ(StorageTool::LoadInt("absent"), 0);
  EXPECT_EQ(StorageTool::LoadString("absent"), "");
}

// LoadLong parses stored text, so each case plants its text with the string Save. A blank on
// either side and one sign are accepted. "1.5" gives 0 rather than 1, and a number above
// 9223372036854775807 gives 0 rather than the nearest limit.
TEST_F(StorageToolTest, LongTextThatDoesNotParseIsZero) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {{"42", 42}, {" -5 ", -5}, {"+3", 3}, {"", 0}, {"1.5", 0}, {"x", 0},
               {"99999999999999999999", 0}, {"+-1", 0}};
  for (const auto& c : cases) {
    StorageTool::Save("l", std::string(c.text));
    EXPECT_EQ(StorageTool::LoadLong("l"), c.value) << c.text;
  }
}

TEST_F(StorageToolTest, SetAndMapAddWithoutClearing) {
  StorageTool::Save("storys", StorageTool::IntSet{3, 1, 2});
  EXPECT_EQ(StorageTool::LoadString("storys"), "[3, 1, 2]");
  StorageTool::IntSet set{9, 1};
  StorageTool::Load("storys", set);
  // Loading adds to what is there: 9 and 1 keep their places, 3 and 2 follow, and the stored 1 is
  // a duplicate that changes nothing.
  EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{9, 1, 3, 2}));

  StorageTool::Save("dict", StorageTool::IntMap{{101, 5}, {7, -3}});
  // Values are written as strings like the keys, in insertion order: 101 before 7.
  EXPECT_EQ(StorageTool::LoadString("dict"), R"({"101":"5", "7":"-3"})");
  StorageTool::IntMap map{{1, 1}};
  StorageTool::Load("dict", map);
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at(7), -3);
}

TEST_F(StorageToolTest, BrokenSetOrMapTextAddsNothing) {
  const LogCapture log;
  // Empty text, no JSON at all, an object where an array is expected, and an array cut short: each
  // leaves the set with just its 4.
  for (const char* text : {"", "garbage", R"({"1":"2"})", "[1, "}) {
    StorageTool::Save("storys", std::string(text));
    StorageTool::IntSet set{4};
    StorageTool::Load("storys", set);
    EXPECT_EQ(set.size(), 1u) << text;
  }
  // The reverse mismatch: an array where the map needs an object.
  StorageTool::Save("dict", std::string("[1, 2]"));
  StorageTool::IntMap map;
  StorageTool::Load("dict", map);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(Logged(log, "storys"));
}

TEST_F(StorageToolTest, FailureIsLoggedAsMessageThenStackTrace) {
  const LogCapture log;
  StorageTool::LogFailure(std::runtime_error("read failed"));
  // LogCapture ignores Info lines, so both the message and the trace are logged above that level.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "read failed");
  EXPECT_FALSE(log.lines()[1].empty());
}

TEST(StorageToolNested, EncodesListSetAndMapInContainerOrder) {
  Record table = Record::NewObject();
  const std::vector<std::shared_ptr<Unit>> list{MakeUnit(2), MakeUnit(1)};
  const tsl::ordered_set<std::shared_ptr<Unit>> set{MakeUnit(5)};
  tsl::ordered_map<int, std::shared_ptr<Unit>> map;
  // 30 goes in before -4 and comes out first: the order is that of insertion, not of the numbers.
  map[30] = MakeUnit(3);
  map[-4] = MakeUnit(4);
  StorageTool::Encode(table, "list", list);
  StorageTool::Encode(table, "set", set);
  StorageTool::Encode(table, "map", map);
  StorageTool::Encode(table, "empty", std::vector<std::shared_ptr<Unit>>{});
  // A null container adds no member, while the empty one above writes []. The cast gives the null
  // a type from which the overload can be chosen.
  StorageTool::Encode(&table, "absent", static_cast<decltype(&list)>(nullptr));
  StorageTool::Encode(nullptr, "x", &list);
  EXPECT_EQ(Text(table), R"({"list":[{"v":2}, {"v":1}], "set":[{"v":5}], )"
                         R"("map":{"30":{"v":3}, "-4":{"v":4}}, "empty":[]})");
}

TEST(StorageToolNested, DecodeSkipsWhatCannotBeRead) {
  // Only the two objects in "list" can become units. In "map", "x" and "1.5" are not ints and "8"
  // holds a number instead of an object; " 9" is read as 9 despite its blank. That leaves keys 7
  // and 9.
  const Record table = Parse(
      R"({"list":[{"v":1}, 5, "x", null, {"v":2}], )"
      R"("map":{"7":{"v":7}, "x":{"v":8}, "1.5":{"v":9}, "8":3, "7":{"v":70}, " 9":{"v":9}}})");
  const InstanceEvent<Unit> factory = MakeInstance<Unit>();

  // The 99 must be gone afterwards: Decode replaces the contents, whereas Load adds to them.
  std::vector<std::shared_ptr<Unit>> list{MakeUnit(99)};
  StorageTool::Decode(table, "list", factory, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->value, 1);
  EXPECT_EQ(list[1]->value, 2);

  tsl::ordered_map<int, std::shared_ptr<Unit>> map;
  StorageTool::Decode(table, "map", factory, map);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(7)->value, 70);  // a later member with the same int replaces the earlier
  EXPECT_EQ(map.at(9)->value, 9);

  tsl::ordered_set<std::shared_ptr<Unit>> set{MakeUnit(1)};
  StorageTool::Decode(table, "map", factory, set);  // an object where an array is expected
  EXPECT_TRUE(set.empty());
  StorageTool::Decode(table, "list", factory, set);
  EXPECT_EQ(set.size(), 2u);

  StorageTool::Decode(&table, "list", factory, static_cast<decltype(&list)>(nullptr));
  // A null target is left alone, but a null table still clears the target, so the two units read
  // above disappear.
  StorageTool::Decode(nullptr, "list", factory, &list);
  EXPECT_TRUE(list.empty());
}

TEST_F(StorageToolTest, CheatValuesReadThroughAndWriteDurably) {
  // Const, yet SetValue works: the object holds no value of its own, only the way to its key.
  const CheatInt coin("coin");
  EXPECT_EQ(coin.Value(), 0);
  coin.SetValue(12);
  Settings().SetInt("coin", 13);  // nothing cached: the store is the truth
  EXPECT_EQ(coin.Value(), 13);
  Settings().SetInt("coin", 12);

  // These temporaries are gone at once; the new objects after Restart find the values by name.
  CheatLong("long").SetValue(1LL << 40);
  CheatFloat("float").SetValue(2.5f);
  CheatString("string").SetValue("名");
  CheatSet("set").SetValue({4, 2});
  CheatDict("dict").SetValue({{1, 10}});
  Restart();
  EXPECT_EQ(CheatInt("coin").Value(), 12);
  EXPECT_EQ(CheatLong("long").Value(), 1LL << 40);
  EXPECT_EQ(CheatFloat("float").Value(), 2.5f);
  EXPECT_EQ(CheatString("string").Value(), "名");
  EXPECT_EQ(CheatSet("set").Value(), (StorageTool::IntSet{4, 2}));
  EXPECT_EQ(CheatDict("dict").Value().at(1), 10);
  EXPECT_TRUE(CheatSet("nothing").Value().empty());
}

}  // namespace
}  // namespace tess::data
