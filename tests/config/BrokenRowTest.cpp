// The shipped tables with one broken row added: each fault is reported once at load with its
// table, row and member, and a row whose key cannot be read is not filed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Resources.h"
#include "foundation/JsonText.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace tess {
namespace {

// The literals are joined at compile time, so TESS_TEST_DIR must itself be a string literal.
const std::filesystem::path kAssets = TESS_TEST_DIR "/../assets";

// A folder that shows the shipped assets, with `table` (a path under Config/) replaced.
void Overlay(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& replaced) {
  // For Config/Story1/event_item.json, everything beside Config is linked and Config is built as a
  // real folder; the same happens for Story1 inside it. At the last level the file matches but is
  // no folder, so it is left out for the caller to write.
  std::filesystem::create_directories(to);
  const auto first = *replaced.begin();
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const auto name = entry.path().filename();
    if (name != first) {
      std::filesystem::create_symlink(entry.path(), to / name);
    } else if (entry.is_directory()) {
      // Dropping the first component leaves the path as seen from the next folder. Folders on the
      // way must be real: through a linked one, the new table would be written into the shipped
      // assets.
      Overlay(entry.path(), to / name, replaced.lexically_relative(first));
    }
  }
}

class BrokenRowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The resource root and both tables of data outlive a test, so they are reset to keep the
    // broken overlay from the next one.
    engine::Resources::SetRoot({});
    ConfManager::ResetInstance();
    LanguageTool::Reset();
  }

  // Loads the shipped start-up and default story with `row` appended to Config/<table>.json;
  // gives the index the added row has.
  std::size_t LoadWith(const std::string& table, const std::string& row) {
    const std::filesystem::path file = "Config/" + table + ".json";
    std::ifstream in(kAssets / file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // Rows are numbered from 0, so the count before the addition is the index of the added row.
    const std::size_t rows = JsonText::Parse(text)->Size();
    // A number per load gives each overlay its own folder; creating a link fails where the name
    // already exists.
    const auto root = game.TempDir("assets-" + std::to_string(++loads));
    Overlay(kAssets, root, file);
    // The text is cut at its last "]" and closed again after the new row. The leading comma needs
    // a shipped table with at least one row.
    std::ofstream(root / file, std::ios::binary) << text.substr(0, text.rfind(']')) << ",\n" << row << "\n]\n";
    engine::Resources::SetRoot(root);
    // The root is set first and the instance dropped next, so the load below starts empty and
    // reads the overlay.
    ConfManager::ResetInstance();
    auto& conf = ConfManager::Instance();
    conf.LoadStartup();
    conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
    return rows;
  }

  TestEngine game;
  int loads = 0;
};

TEST_F(BrokenRowTest, EveryBrokenRowIsReportedOnceWithTableRowAndMember) {
  struct Case {
    const char* table;
    const char* row;
    const char* reported;  // after "Config/<table> row <n>: "
    bool filed;            // the row still reaches its index (an element that is no object: under 0)
  };
  // The cases go from members of a wrong type, through unreadable keys, to limits and ids that
  // point at nothing. Each row carries a single fault; option 10000011 in the last one has to be a
  // shipped option, or a second line would be logged.
  const std::vector<Case> cases{
      {"Story1/event_item", R"({"id": 1999001, "weight": "abc"})", R"(member "weight" is text "abc")", true},
      {"Story1/event_item", R"({"id": 1999002, "count_lmt": 1.5})", R"(member "count_lmt" is the number 1.5)", true},
      {"Story1/event_item", R"({"id": 1999003, "appear_lmt": "1#1#1"})", R"(member "appear_lmt" is text "1#1#1")", true},
      {"Story1/event_item", R"({"id": 1999004, "appear_lmt": [{}]})", R"(member "appear_lmt" is an array holding an object)", true},
      {"Story1/event_item", R"({"id": 1999008, "appear_lmt": [5]})", R"("appear_lmt": limit "5" cannot be read)", true},
      {"Story1/event_item", R"(5)", "row is not an object; filed with every field at its default", true},
      {"Story1/event_item", R"({"id": "abc", "weight": 1})", R"(member "id" is text "abc", not a key; skipped)", false},
      {"Story1/event_item", R"({"id": [1], "weight": 1})", R"(member "id" is an array, not a key; skipped)", false},
      {"Story1/actvty_item", R"({"id": 99, "cost": {"x": 5}})", R"(member "cost" is an object with the member "x")", true},
      {"Story1/actvty_item", R"({"id": 98, "cost": {"2": "many"}})", R"(member "cost" is an object holding text "many")", true},
      {"Story1/event_item", R"({"id": 1999005, "appear_lmt": ["9999#2#1"]})",
       R"("appear_lmt": limit "9999#2#1" names property 9999, which has no row)", true},
      {"Story1/event_item", R"({"id": 1999006, "appear_lmt": ["2#9#1"]})", R"("appear_lmt": limit "2#9#1" has no comparison 9)", true},
      {"Story1/event_item", R"({"id": 1999007, "appear_lmt": ["2#1"]})", R"("appear_lmt": limit "2#1" cannot be read)", true},
      {"Story1/event_oprt", R"({"id": 99999, "event_id": 1999999})", R"("event_id": event 1999999 has no row)", true},
      {"Story1/event_back", R"({"oprt_id": 99998, "weight": 1})", R"("oprt_id": option 99998 has no row in event_oprt)", true},
      {"Story1/event_back", R"({"oprt_id": 10000011, "next": {"2999999": 1}})", R"("next": event 2999999 has no row)", true},
  };
  int silent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.row);
    // Made anew for each case and before the load, so the counts below belong to this row alone.
    LogCapture log;
    const std::size_t index = LoadWith(c.table, c.row);
    // With 40 shipped rows, the added one is expected as "Config/Story1/event_item row 40: "
    // followed by the fault.
    const std::string line = "Config/" + std::string(c.table) + " row " + std::to_string(index) + ": " + c.reported;
    EXPECT_EQ(log.Count(line), 1u) << line;
    // Counts only faults that were not reported at all; one reported twice fails the check above
    // but is not silent.
    silent += log.Count(line) == 0 ? 1 : 0;
    // Also fails when the shipped tables themselves log something, so they have to load without a
    // message.
    EXPECT_EQ(log.lines().size(), 1u) << "nothing else is reported";
    if (std::string(c.table) == "Story1/event_item") {
      const auto& items = ConfManager::Instance().EventItems;
      EXPECT_EQ(items.contains(0), c.row[0] != '{') << "only a row that is no object is filed under key 0";
      // With 40 shipped rows the index holds 41 entries, or 40 when the key cannot be read. This
      // relies on the added id being new, as a repeated one would not add an entry.
      EXPECT_EQ(items.size(), index + (c.filed ? 1 : 0));
    }
  }
  EXPECT_EQ(silent, 0) << "of " << cases.size() << " broken rows";
}

}  // namespace
}  // namespace tess
