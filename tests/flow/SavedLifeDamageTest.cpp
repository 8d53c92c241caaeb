// Start-up over a saved life whose store or sections were damaged: nothing saved is lost, a life
// that cannot go on as it was is not resumed, and the player is told.

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/StartupFixture.h"
#include "life/DataManager.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "ui/TextFloat.h"
#include "ui/UIManager.h"

namespace flow_test {
namespace {

using engine::Prefs;

// Plays two runs of the game over one settings file: SaveALife is the earlier run, Restart the
// later one. Tests damage or lock the store in between and then look at which panel the start-up
// leaves visible.
class SavedLifeDamageTest : public StartupFixture {
 protected:
  // A life saved in the default slot by an earlier run; gives the born id.
  int SaveALife() {
    // No scene has run at this point, so the tables that the new life needs are loaded by hand:
    // the start-up ones first, because the constants naming the story are read from them.
    auto& conf = tess::ConfManager::Instance();
    conf.LoadStartup();
    conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
    const int born = conf.GetConstInt("DefaultStartBorn");
    auto& vesk = tess::data::DataManager::Instance().VeskData();
    // EXPECT and not ASSERT, as ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(vesk.Create(conf.GetConstInt("DefaultSaveIndex"), 1, born));
    saved_name = vesk.Master().Name();
    return born;
  }

  // A new process on the same settings file.
  bool Restart() {
    // Dropping the instance makes the next access open the file again, so the second run sees only
    // what was really saved.
    Prefs::ResetInstance();
    ResetGame();
    game().LoadScene("load");
    return RunToMain();
  }

  std::string Toast() const {
    const auto* ui = tess::UIManager::Instance();
    return ui != nullptr && ui->TextFloat ? ui->TextFloat->ShownText()->text() : "";
  }

  std::string saved_name;
};

TEST_F(SavedLifeDamageTest, ADamagedSectionIsKeptAndAnUnreadableMasterIsNotResumed) {
  struct Case {
    const char* name;
    const char* key;
    std::function<void(Prefs&, const std::string&)> damage;
    bool resumes;
  };
  // Most cases damage the master, which is handed in as text; the family case reads its own
  // section. The byte blob is given its length, as its zero byte would otherwise end the string
  // after two characters. A damaged year also prevents resuming, while a damaged family does not.
  const std::vector<Case> cases{
      {"master cut in half", "0_master",
       [](Prefs& p, const std::string& text) { p.SetString("0_master", text.substr(0, text.size() / 2)); }, false},
      {"master an array", "0_master", [](Prefs& p, const std::string&) { p.SetString("0_master", "[1,2]"); }, false},
      {"master a blob of bytes", "0_master",
       [](Prefs& p, const std::string&) { p.SetString("0_master", std::string("\x01\xff\x00z", 4)); }, false},
      {"year stored as text", "0_year", [](Prefs& p, const std::string&) { p.SetString("0_year", "1205"); }, false},
      {"family cut in half", "0_family",
       [](Prefs& p, const std::string&) {
         const std::string family = p.GetString("0_family");
         p.SetString("0_family", family.substr(0, family.size() / 2));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with an emptied and saved store, otherwise the slot or the ".damaged" copy
    // of the case before could satisfy the checks.
    Prefs::Instance().DeleteAll();
    Prefs::Instance().Save();
    ResetGame();
    const int born = SaveALife();
    auto& prefs = Prefs::Instance();
    c.damage(prefs, prefs.GetString("0_master"));
    ASSERT_TRUE(prefs.Save());
    // Read back after the damage and before the restart; this is the text that the kept copy must
    // equal.
    const std::string damaged = prefs.GetString(c.key);
    // Errors from the saving run are dropped, so the one looked for below comes from the restart.
    errors_.clear();

    ASSERT_TRUE(Restart());
    // Cuts off the slot prefix: "0_master" becomes "master", the name used in the log.
    const std::string section = std::string(c.key).substr(2);
    EXPECT_TRUE(Logged("save slot 0_: section \"" + section + "\" is damaged"));
    EXPECT_EQ(Prefs::Instance().GetString(std::string(c.key) + ".damaged"), damaged) << "the stored text is kept";
    EXPECT_EQ(Visible("Canvas/StagePanel"), c.resumes);
    EXPECT_EQ(Visible("Canvas/StartPanel"), !c.resumes);
    // A resumed life needs only its name compared; the steps below concern a player who was sent
    // back to the start panel.
    if (c.resumes) {
      EXPECT_EQ(tess::data::DataManager::Instance().VeskData().Master().Name(), saved_name);
      continue;
    }
    EXPECT_EQ(Toast(), tess::LanguageTool::Get("SaveDamagedTip"));
    EXPECT_NE(Toast(), "SaveDamagedTip") << "the text is in the language table";
    // A new life from the hub writes over the slot, never over the kept copy.
    ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Stage2, std::vector<int>{0, 1, born}));
    game().StepFrames(2);
    // The second restart shows two things: the slot now holds a life that can be resumed, and
    // starting over has left the kept copy of the damaged text alone.
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(Visible("Canvas/StagePanel")) << "the new life resumes";
    EXPECT_EQ(Prefs::Instance().GetString(std::string(c.key) + ".damaged"), damaged);
  }
}

TEST_F(SavedLifeDamageTest, AStoreLockedByAnotherProgramPlaysTheLifeWithoutSavingAndSaysSo) {
  SaveALife();
  const std::string master = Prefs::Instance().GetString("0_master");
  // The path is taken while the instance still exists; the reset then closes this program's own
  // use of the file before the other connection locks it.
  const auto file = Prefs::Instance().file();
  Prefs::ResetInstance();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The exclusive transaction stays open until the COMMIT below, so the whole restarted run meets
  // a store it cannot write to.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  ASSERT_TRUE(Restart());
  EXPECT_TRUE(Visible("Canvas/StagePanel")) << "the saved life is read";
  EXPECT_EQ(tess::data::DataManager::Instance().VeskData().Master().Name(), saved_name);
  EXPECT_EQ(Toast(), tess::LanguageTool::Get("SaveOffTip"));
  EXPECT_NE(Toast(), "SaveOffTip");
  // Changes the life in memory, so that there is something new which the refused save must not
  // write.
  tess::data::DataManager::Instance().VeskData().NextYear();
  EXPECT_FALSE(Prefs::Instance().Save());

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The instance that met the lock is dropped only after the lock is gone. A fresh one can save
  // again and reads the master as it was before the restart, without the year that was played.
  Prefs::ResetInstance();
  EXPECT_TRUE(Prefs::Instance().Saving());
  EXPECT_EQ(Prefs::Instance().GetString("0_master"), master) << "the save is as it was";
}

}  // namespace
}  // namespace flow_test
