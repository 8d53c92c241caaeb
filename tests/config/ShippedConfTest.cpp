// The tables the game ships: every start-up table and every table of the default story loads
// clean, holds only members that some field reads, and carries what the code looks up.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Resources.h"
#include "foundation/JsonText.h"
#include "foundation/Record.h"

namespace tess {
namespace {

// Loads the real start-up tables and the default story again for each test, so no test depends on
// what another one did to the shared manager.
class ShippedConf : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot({});
    ConfManager::ResetInstance();
    Conf().LoadStartup();
    // The story id is itself a start-up constant, so it can be read only after LoadStartup and
    // before LoadStory.
    story_ = Conf().GetConstInt("DefaultStartStory");
    Conf().LoadStory(story_);
  }
  // Drops the shipped tables, so that later tests in the same program don't find them in the
  // shared instance.
  void TearDown() override { ConfManager::ResetInstance(); }

  static ConfManager& Conf() { return ConfManager::Instance(); }

  // Every way a shipped table can be wrong that the loader forgives.
  static void CheckTable(const ConfTable& table, const std::string& folder) {
    // The folder is empty for start-up tables and ends in a slash for story tables, as in
    // "Config/" + "Story1/" + "actvty_flow".
    const std::string path = "Config/" + folder + std::string(table.name);
    // A failed ASSERT leaves this helper but not the calling test, so the loop there goes on to
    // the next table.
    ASSERT_TRUE(engine::Resources::Exists(path)) << path << " is missing";
    const auto parsed = JsonText::Parse(engine::Resources::LoadText(path));
    ASSERT_TRUE(parsed && parsed->IsArray()) << path << " is not a JSON array";
    const auto names = table.members();
    const std::set<std::string_view> known(names.begin(), names.end());
    std::size_t index = 0;
    for (const Record& row : parsed->Array()->Items()) {
      // The expectation doesn't stop the loop, so the test below it is still needed to keep a
      // non-object row from being read for members.
      EXPECT_TRUE(row.IsObject()) << path << " row " << index << " is not an object";
      if (row.IsObject()) {
        // The loader ignores members it doesn't know, so a misspelt column would otherwise just
        // leave its field at the default.
        for (const auto& [member, value] : row.Object()->Members()) {
          EXPECT_TRUE(known.count(member))
              << path << " row " << index << ": no field reads \"" << member << "\"";
        }
      }
      // Counts faulty rows too, so the number in a message is the row's true place in the file,
      // starting at 0.
      ++index;
    }
  }

  bool HasText(const std::string& key) const { return Conf().LangInfos.count(key) > 0; }

  int story_ = 0;
};

TEST_F(ShippedConf, LoadsWithoutSkippedRowsOrMissingTables) {
  EXPECT_EQ(story_, 1);
  // Turns each problem into its own failure, so one run lists them together and not just the
  // first.
  for (const std::string& problem : Conf().Problems()) ADD_FAILURE() << problem;
  EXPECT_FALSE(Conf().LangInfos.empty());
  EXPECT_FALSE(Conf().PrefacInfos.empty());
  // at() throws when the story has no births at all, which the test framework also reports as a
  // failure.
  EXPECT_FALSE(Conf().StoryBorns.at(story_).empty());
  EXPECT_FALSE(Conf().GuestLevels.empty());
}

TEST_F(ShippedConf, EveryRowMemberIsReadByAField) {
  for (const ConfTable& table : ConfManager::StartupTables()) CheckTable(table, "");
  // The folder comes from the story row, the same source LoadStory uses, so the check follows the
  // data if the default story moves.
  const std::string folder = Conf().StoryItems.at(story_)->conf + "/";
  EXPECT_EQ(folder, "Story1/");
  for (const ConfTable& table : ConfManager::StoryTables()) CheckTable(table, folder);
}

TEST_F(ShippedConf, EveryTemplateTheGameOpensHasARowWithTexts) {
  // Template names the game opens by a fixed key. A new one has to be added by hand here, since
  // nothing links this list to the code.
  std::vector<std::string> keys{
      "MasterStart", "MasterDeath",  "SignUpgrade",  "PostAppoint",  "PostUpgrade",  "MemoryWake",
      "FamilyBorn",  "FamilyMateF",  "FamilyMateM",  "FamilyDeath",  "LowerDeath",   "ForceDeath",
      "ForceFight1", "ForceFight2",  "ForceInherit", "LeaderDeath1", "LeaderDeath2", "FuncNotOpen",
      "ReturnSpace", "DirectFinish", "HandleTask",   "ResignPost",   "CreateEstate", "CreateFstudy",
      "BuildPolicy", "HandleDonate", "HandleRelief", "QQJumpError",  "TimeAddCoin"};
  // Builds names such as "Actvty1Ask". Ids 10 to 14 are in both loops and so need an Ask and an
  // Oprt template; 1, 2, 8 and 9 need just Ask.
  for (const int id : {1, 2, 8, 9, 10, 11, 12, 13, 14})
    keys.push_back("Actvty" + std::to_string(id) + "Ask");
  for (const int id : {10, 11, 12, 13, 14, 51, 52, 53})
    keys.push_back("Actvty" + std::to_string(id) + "Oprt");
  for (const std::string& key : keys) {
    // Searches the map directly because GetForm would hide a missing row behind an empty form.
    const auto found = Conf().FormInfos.find(key);
    if (found == Conf().FormInfos.end()) {
      ADD_FAILURE() << "form_info has no row \"" << key << "\"";
      continue;
    }
    const FormInfo& form = *found->second;
    // A title is required. The content and the two button texts may be left empty, but a key that
    // is given must have a language row.
    EXPECT_TRUE(HasText(form.title)) << key << ": title " << form.title;
    for (const std::string* text : {&form.content, &form.first, &form.second}) {
      EXPECT_TRUE(text->empty() || HasText(*text)) << key << ": no text for " << *text;
    }
    EXPECT_FALSE(form.sound.empty()) << key;
  }
}

// The activity panel and the throne, succession and war handlers open these stories by branch:
// a contested story needs every branch its roll can give, a settled one its branch 0.
TEST_F(ShippedConf, EveryStoryTheActivitiesOpenHasItsLines) {
  // Zero is left out: a roll gives a signed step from 1 to 4, and branch 0 belongs to the settled
  // stories.
  const std::vector<int> rolled{-4, -3, -2, -1, 1, 2, 3, 4};
  const std::vector<std::pair<int, std::vector<int>>> stories{
      {10, rolled}, {11, rolled}, {12, rolled}, {51, rolled}, {53, rolled},
      {13, {0}},    {14, {0}},    {52, {0}}};
  for (const auto& [id, branches] : stories) {
    const auto flows = Conf().ActvtyFlows.find(id);
    if (flows == Conf().ActvtyFlows.end()) {
      ADD_FAILURE() << "actvty_flow has no story " << id;
      continue;
    }
    for (const int branch : branches) {
      const auto lines = flows->second.find(branch);
      // A branch that exists but has no lines counts as missing too.
      if (lines == flows->second.end() || lines->second.empty()) {
        ADD_FAILURE() << "story " << id << " has no lines for branch " << branch;
        continue;
      }
      // The info of a line is a language key, not the text to show, so it has to be found in
      // lang_info.
      for (const auto& line : lines->second)
        EXPECT_TRUE(HasText(line->info)) << id << "/" << branch << ": no text for " << line->info;
    }
  }
}

TEST_F(ShippedConf, StartupRowsNameTextsThatExist) {
  // Gathers the keys from the preface, stories, births, colours and guest levels first, so that
  // one loop can check them alike.
  std::vector<std::string> keys(Conf().PrefacInfos.begin(), Conf().PrefacInfos.end());
  for (const auto& [id, story] : Conf().StoryItems)
    keys.insert(keys.end(), {story->name, story->desc});
  for (const auto& [sid, borns] : Conf().StoryBorns) {
    for (const auto& [id, born] : borns) keys.insert(keys.end(), {born->name, born->desc});
  }
  for (const auto& [id, color] : Conf().ColorItems)
    keys.insert(keys.end(), {color->name, color->desc});
  for (const auto& [level, row] : Conf().GuestLevels) keys.push_back(row->name);
  for (const std::string& key : keys) EXPECT_TRUE(HasText(key)) << "no language row for " << key;

  for (const auto& [key, row] : Conf().LangInfos) {
    // The map key has to equal the key in the row, or a lookup would return the text of another
    // entry.
    EXPECT_EQ(row->key, key);
    EXPECT_FALSE(row->schinese.empty()) << key;
    EXPECT_FALSE(row->tchinese.empty()) << key << ": run scripts/fill-tchinese";
  }
}

TEST_F(ShippedConf, EveryLanguageKeyTheCodeNamesHasAText) {
  // TESS_TEST_DIR comes from the build. The file holds one key on a line; blank lines and lines
  // that start with # are skipped.
  std::ifstream list(std::string(TESS_TEST_DIR) + "/config/lang_keys.txt");
  ASSERT_TRUE(list);
  int count = 0;
  for (std::string key; std::getline(list, key);) {
    if (key.empty() || key[0] == '#') continue;
    ++count;
    EXPECT_TRUE(HasText(key)) << "lang_info has no row \"" << key << "\"";
  }
  // Keeps the test from passing on a list that was emptied or cut short, where the loop would have
  // little or nothing to check.
  EXPECT_GT(count, 200);
}

TEST_F(ShippedConf, EveryConstantTheGameReadsIsSet) {
  // Looks in the map and not through GetConstInt, which returns 0 for a missing key and so can't
  // show that a constant is absent.
  for (const char* key :
       {"AdsIncreaseAge",    "CostarStudyAge",   "DefaultSaveIndex", "DefaultStartBorn",
        "DefaultStartStory", "FemaleLeaveLmt",   "FemaleMarryLmt",   "FemaleThenAge",
        "LegalAdultAge",     "MaleMarryLmt",     "ForceInitLevel",   "ForceRelatMax",
        "ForceRelatMin",     "LeaderDeathRate1", "LeaderDeathRate2", "PietyAddRepute",
        "PietyReputeRate",   "ProbePointLmt",    "ScoreCoinRatio",   "StoryResultLimit",
        "TalkCalcRatio",     "TimeAddCoin",      "TimeCoinMax",      "TimeCoinMin"}) {
    EXPECT_EQ(Conf().ConstInts.count(key), 1u) << key;
  }
  for (const char* key :
       {"StartMark", "EndMark", "MaleDefaultHead", "FemaleDefaultHead", "ForceDefaultIcon"}) {
    // Missing and blank both read as empty text here, and both fail.
    EXPECT_FALSE(Conf().GetConstStr(key).empty()) << key;
  }
  // Ranges the rules rely on: a marriage window, a relation floor that leaves wars possible.
  EXPECT_LT(Conf().GetConstInt("LegalAdultAge"), Conf().GetConstInt("FemaleMarryLmt"));
  // Together with the line before, this orders the ages: legal adult, then female limit, then male
  // limit.
  EXPECT_LT(Conf().GetConstInt("FemaleMarryLmt"), Conf().GetConstInt("MaleMarryLmt"));
  EXPECT_GT(Conf().GetConstInt("ForceRelatMin"), 0);
  EXPECT_LT(Conf().GetConstInt("ForceRelatMin"), Conf().GetConstInt("ForceRelatMax"));
  // Strictly less, so the two bounds can't collapse into a single value.
  EXPECT_LT(Conf().GetConstInt("TimeCoinMin"), Conf().GetConstInt("TimeCoinMax"));
  EXPECT_GT(Conf().GetConstInt("ScoreCoinRatio"), 0);
  // The default birth is named twice, by the constant and by the story row. They have to agree,
  // and the birth must exist in the default story.
  const int born = Conf().GetConstInt("DefaultStartBorn");
  EXPECT_EQ(Conf().StoryBorns.at(story_).count(born), 1u) << "default birth " << born;
  EXPECT_EQ(Conf().StoryItems.at(story_)->default_born, born);
  EXPECT_EQ(Conf().GuestLevels.count(0), 1u) << "a new account starts at guest level 0";
}

}  // namespace
}  // namespace tess
