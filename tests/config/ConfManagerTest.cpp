/*
 * Writes small JSON tables to a temporary asset folder, loads them through ConfManager and checks
 * the maps, lists and problem messages that come out. Start-up tables load before story tables,
 * because LoadStory finds a story's folder through the story_item row read at start-up. Tests that
 * need no other start-up data run LoadStartupStep(5) alone, which keeps messages about absent
 * start-up tables out of the way. The fixture resets the manager around each test, so counts and
 * problem positions start from nothing. The last test goes without files and feeds the tables
 * their own sample rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ConfFixture.h"
#include "config/ConfManager.h"
#include "foundation/Record.h"
#include "support/LogCapture.h"

namespace tess {
namespace {

class ConfManagerTest : public ConfFixture {
 protected:
  // Matches on the start of a message, so a test can pin the table, row and cause while the rest
  // of the wording stays free to change.
  bool HasProblem(std::string_view start) {
    for (const auto& problem : Conf().Problems()) {
      if (problem.starts_with(start)) return true;
    }
    return false;
  }
};

// Flattens a list to its names in list order, so one vector comparison checks membership, order
// and duplicates together.
std::vector<std::string> Names(const ConfList<FigureName>& list) {
  std::vector<std::string> names;
  for (const auto& row : list) names.push_back(row->name);
  return names;
}

TEST_F(ConfManagerTest, StoryConstantsMergeOverStartupOnes) {
  // B is a JSON number here and text in the story table; both forms have to read as integers.
  Table("const_int", R"([{"key": "A", "value": "1"}, {"key": "B", "value": 2}])");
  Table("const_str", R"([{"key": "Mark", "value": "<b>"}])");
  OneStory();
  Table("S1/const_int", R"([{"key": "B", "value": "20"}, {"key": "C", "value": "3"}])");
  Table("S1/const_str", R"([{"key": "Icon", "value": "seal"}])");
  Conf().LoadStartup();
  // Read before the story loads: the 20 seen later then proves an override and not a start-up
  // value that was wrong from the beginning.
  EXPECT_EQ(Conf().GetConstInt("B"), 2);
  Conf().LoadStory(1);
  EXPECT_EQ(Conf().GetConstInt("A"), 1);
  EXPECT_EQ(Conf().GetConstInt("B"), 20);
  EXPECT_EQ(Conf().GetConstInt("C"), 3);
  EXPECT_EQ(Conf().GetConstStr("Mark"), "<b>");
  EXPECT_EQ(Conf().GetConstStr("Icon"), "seal");
  // An unknown key reads as 0 or empty text, so a caller can't tell it from a constant set to that
  // value.
  EXPECT_EQ(Conf().GetConstInt("Missing"), 0);
  EXPECT_EQ(Conf().GetConstStr("Missing"), "");
}

TEST_F(ConfManagerTest, BadConstRowsAreSkippedAndLoadingGoesOn) {
  // The first five rows fail in different ways: text that is no number, a fraction, no key, an
  // element that is no object, and no value. The last one shows that blanks around a number are
  // accepted, so " 4 " reads as 4.
  Table("const_int",
        R"([{"key": "Bad", "value": "x"}, {"key": "Half", "value": 1.5}, {"value": "3"},
      7, {"key": "NoValue"}, {"key": "Good", "value": " 4 "}])");
  Table("prefac_info", R"([{"info": "Line1"}, {"text": "typo"}, {"info": "Line2"}])");
  Conf().LoadStartup();
  EXPECT_EQ(Conf().ConstInts.size(), 1u);
  EXPECT_EQ(Conf().GetConstInt("Good"), 4);
  EXPECT_EQ(Conf().PrefacInfos, (std::vector<std::string>{"Line1", "Line2"}));
  // Five bad const rows, one bad preface row, each named by table and row; plus the seven
  // start-up tables this fixture leaves out.
  int bad_rows = 0;
  // Messages about absent tables end in "is missing" and hold no " row ", so they drop out of this
  // count.
  for (const auto& problem : Conf().Problems())
    bad_rows += problem.find(" row ") != std::string::npos;
  EXPECT_EQ(bad_rows, 6);
  // Problems keep load order and row numbers start at 0, so the first message is about the first
  // row of const_int.
  EXPECT_NE(Conf().Problems()[0].find("Config/const_int row 0"), std::string::npos);
}

TEST_F(ConfManagerTest, LaterRowsReplaceEarlierOnesInBothIndexes) {
  OneStory();
  // Id 40100 comes twice with another id between, which shows both which row wins and where its
  // key stays in the order.
  Table("S1/career_item", R"([{"id": 40100, "name": "first", "level": 401},
      {"id": 40101, "name": "other", "level": 401}, {"id": 40100, "name": "second", "level": 401}])");
  Table("S1/figure_item",
        R"([{"id": 1, "name": "a", "sex": 1}, {"id": 1, "name": "b", "sex": 1}])");
  // This step brings in story_item, which LoadStory needs to turn id 1 into the folder S1.
  Conf().LoadStartupStep(5);
  Conf().LoadStory(1);
  const auto& by_id = Conf().CareerItem1s;
  ASSERT_EQ(by_id.size(), 2u);
  EXPECT_EQ(by_id.at(40100)->name, "second");
  EXPECT_EQ(by_id.begin()->first, 40100);  // a key set again keeps its first place
  const auto& by_level = Conf().CareerItem2s.at(401);
  EXPECT_EQ(by_level.at(40100), by_id.at(40100));  // one shared record
  EXPECT_EQ(Conf().FigureItem1s.at(1)->name, "b");
  // The grouped figure list appends where the id map replaces: both rows with id 1 stay, and the
  // replaced "a" is still first.
  ASSERT_EQ(Conf().FigureItem2s.at(1).size(), 2u);
  EXPECT_EQ(Conf().FigureItem2s.at(1)[0]->name, "a");
}

TEST_F(ConfManagerTest, FigureNamesFileBothSexesAndMatchNames) {
  OneStory();
  // Sex -1 files a name under both 1 and 0. Sex 3 fits neither, so row 4 is reported and its
  // force_name stays out of MatchNames.
  Table("S1/figure_name", R"([{"index": 1, "sex": 1, "name": "Li", "force_name": "Tang"},
      {"index": 1, "sex": -1, "name": "Both"}, {"index": 1, "sex": 0, "name": "Mei"},
      {"index": 2, "sex": 1, "name": "Only"}, {"index": 2, "sex": 3, "name": "Odd", "force_name": "X"}])");
  Conf().LoadStartupStep(5);
  Conf().LoadStory(1);
  const auto& first = Conf().FigureNames.at(1);
  EXPECT_EQ(Names(first.at(1)), (std::vector<std::string>{"Li", "Both"}));
  EXPECT_EQ(Names(first.at(0)), (std::vector<std::string>{"Both", "Mei"}));
  // Key 1 comes before key 0, so iteration doesn't follow numeric order.
  EXPECT_EQ(first.begin()->first, 1);
  const auto& second = Conf().FigureNames.at(2);
  EXPECT_EQ(Names(second.at(1)), (std::vector<std::string>{"Only"}));
  // Index 2 has no name for sex 0, yet at(0) finds an empty list and doesn't throw.
  EXPECT_TRUE(second.at(0).empty());
  EXPECT_EQ(Conf().MatchNames.at("Li"), "Tang");
  EXPECT_EQ(Conf().MatchNames.count("Odd"), 0u);
  EXPECT_TRUE(HasProblem("Config/S1/figure_name row 4: sex 3"));
}

TEST_F(ConfManagerTest, ASecondStoryLoadReplacesListsAndKeepsMergedTemplates) {
  Table("form_info", R"([{"key": "A", "title": "start A"}, {"key": "B", "title": "start B"}])");
  Table("story_item", R"([{"id": 1, "conf": "S1"}, {"id": 2, "conf": "S2"}])");
  Table("S1/achive_item", R"([{"id": 3}, {"id": 1}])");
  Table("S1/form_info", R"([{"key": "A", "title": "story A"}])");
  Table("S2/achive_item", R"([{"id": 9}])");
  Conf().LoadStartup();
  Conf().LoadStory(1);
  ASSERT_EQ(Conf().achiveItem.size(), 2u);
  EXPECT_EQ(Conf().achiveItem[0]->id, 3);
  // Holds its own reference to the record across the next story load, to show that the load
  // neither frees nor rewrites it.
  const ConfPtr<FormInfo> kept = Conf().GetForm("A");
  EXPECT_EQ(kept->title, "story A");
  EXPECT_EQ(Conf().GetForm("B")->title, "start B");
  Conf().LoadStory(2);
  // Lists are replaced: the two rows of story 1 are gone and just id 9 is left. Templates are
  // merged by key, so form A survives although S2 has no form_info.
  ASSERT_EQ(Conf().achiveItem.size(), 1u);
  EXPECT_EQ(Conf().achiveItem[0]->id, 9);
  EXPECT_EQ(Conf().GetForm("A")->title, "story A");  // merged: what story 1 put there stays
  EXPECT_EQ(kept->title, "story A");
}

TEST_F(ConfManagerTest, UnknownStoryIsLoggedAndChangesNothing) {
  OneStory();
  Table("S1/func_item", R"([{"id": 4}])");
  Conf().LoadStartupStep(5);
  Conf().LoadStory(1);
  // The capture starts after the successful load, so it sees what the failed one writes.
  const LogCapture log;
  Conf().LoadStory(9);
  // The rows of story 1 are still there, so the unknown id is turned down before the old tables
  // are cleared.
  EXPECT_EQ(Conf().FuncItems.count(4), 1u);
  EXPECT_EQ(log.Count("no story 9"), 1u);
}

TEST_F(ConfManagerTest, ElementsThatAreNotObjectsFileDefaultRecords) {
  // The number 1 has no members to read, so it is filed as a record of defaults under the empty
  // key. In master_prop the text "x" lands under id 0 the same way.
  Table("form_info", R"([1, {"key": "K"}])");
  OneStory();
  Table("S1/master_prop", R"(["x", {"id": 2}])");
  Conf().LoadStartup();
  Conf().LoadStory(1);
  EXPECT_EQ(Conf().FormInfos.count(""), 1u);
  EXPECT_EQ(Conf().MasterProps.count(0), 1u);
  EXPECT_EQ(Conf().MasterProps.count(2), 1u);
}

TEST_F(ConfManagerTest, MissingOrBrokenTablesAreLoggedWithTheirPath) {
  // One table is valid JSON of the wrong kind, the other is cut off in the middle; both give the
  // same message.
  Table("const_int", R"({"key": "A", "value": "1"})");
  Table("lang_info", "[{\"key\": ");
  Conf().LoadStartup();
  EXPECT_TRUE(Conf().ConstInts.empty());
  const auto& problems = Conf().Problems();
  // Nine start-up tables fail: the two broken ones above and seven that have no file. A new
  // start-up table changes this number and the count of absent tables noted in the bad-row test.
  ASSERT_EQ(problems.size(), 9u);
  EXPECT_EQ(problems[0], "Config/const_int is not a JSON array");
  EXPECT_EQ(problems[1], "Config/const_str is missing");
  EXPECT_EQ(problems[2], "Config/lang_info is not a JSON array");
}

TEST_F(ConfManagerTest, MissingTemplateGivesAnEmptyOneAndALogLine) {
  Conf().LoadStartup();
  const LogCapture log;
  // The result is a usable form and not null, so callers can read its fields without a check; the
  // log line is what reveals the wrong key.
  const ConfPtr<FormInfo> form = Conf().GetForm("NoSuchPopup");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->title, "");
  EXPECT_EQ(form->first, "");
  EXPECT_EQ(log.Count("NoSuchPopup"), 1u);
}

TEST_F(ConfManagerTest, GroupedIndexesKeepFileOrder) {
  OneStory();
  // Id 502 stands before 501, so a list sorted by id would fail the check on the first element.
  Table("S1/master_sign",
        R"([{"id": 502, "force_lv": 3, "level": 2}, {"id": 501, "force_lv": 3, "level": 2},
      {"id": 503, "force_lv": 3, "level": 3}])");
  Table("S1/actvty_flow",
        R"([{"id": 10, "branch": -4, "info": "a"}, {"id": 10, "branch": -4, "info": "b"},
      {"id": 10, "branch": 2, "info": "c"}])");
  Conf().LoadStartupStep(5);
  Conf().LoadStory(1);
  const auto& level2 = Conf().MasterSign2s.at(3).at(2);
  ASSERT_EQ(level2.size(), 2u);
  EXPECT_EQ(level2[0]->id, 502);
  // Compares pointers: the list by level and the map by id share one record.
  EXPECT_EQ(level2[1], Conf().MasterSign1s.at(3).at(501));
  const auto& flows = Conf().ActvtyFlows.at(10);
  EXPECT_EQ(flows.at(-4).size(), 2u);
  EXPECT_EQ(flows.at(-4)[1]->info, "b");
  EXPECT_EQ(flows.at(2)[0]->info, "c");
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

// Runs each table's clear, sample and file functions directly, without JSON. A table added to
// either list is covered with no change here.
TEST_F(ConfManagerTest, EveryTableFilesItsSampleRowsClean) {
  for (const auto* tables : {&ConfManager::StartupTables(), &ConfManager::StoryTables()}) {
    for (const ConfTable& table : *tables) {
      table.clear(Conf());
      for (int i = 0; i < 4; ++i) {
        const Record row = table.sample(i);
        table.file(Conf(), &row);
        // A member that the sample writes but members() omits would make the shipped-table check
        // call a valid column unknown.
        for (const auto& [member, value] : row.Object()->Members()) {
          const auto names = table.members();
          EXPECT_NE(std::find(names.begin(), names.end(), member), names.end())
              << table.name << " " << member;
        }
      }
    }
  }
  EXPECT_TRUE(Conf().Problems().empty());
  // Four samples have to give four entries, so the sample index must produce distinct keys; a
  // repeated key would replace a row and lower the count.
  EXPECT_EQ(Conf().ConstInts.size(), 4u);
  EXPECT_EQ(Conf().achiveItem.size(), 4u);
  EXPECT_EQ(Conf().EventWork1s.size(), 4u);
}

}  // namespace
}  // namespace tess
