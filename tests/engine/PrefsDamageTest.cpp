// Settings stores damaged, locked, full or holding values of the wrong kind: every case keeps
// what was saved, and only a really damaged file is set aside.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::Prefs;
using namespace std::chrono_literals;

namespace {

// The members are public because the damage functions below reach them through a PrefsDamageTest&,
// which protected access from a derived test class would not allow.
class PrefsDamageTest : public testing::Test {
 public:
  std::filesystem::path File() const { return game.dataDir() / "store.db"; }

  // A store holding one saved life value.
  void SaveGoodStore() {
    // The store is a local, so it is closed again when the helper returns and tests start from a
    // file nobody holds open.
    Prefs prefs(File());
    prefs.SetString("0_master", std::string(1474, 'm'));
    prefs.SetInt("0_year", 1205);
    ASSERT_TRUE(prefs.Save());
  }

  // Works on the file through SQLite directly, bypassing Prefs, and creates the file if there is
  // none. A failed ASSERT leaves this helper only, not the test that called it.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  // Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
  // string.
  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Returns -1 when the file cannot be opened or has no readable prefs table. Opening read-only
  // keeps the count from creating or changing the file it examines.
  static int Rows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_exec(
          db, "SELECT count(*) FROM prefs",
          [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            // Any other value would make sqlite3_exec abort the query.
            return 0;
          },
          &rows, nullptr);
    }
    // Also reached after a failed open, because SQLite usually hands out a handle even then and it
    // has to be released.
    sqlite3_close(db);
    return rows;
  }

  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
      const std::string name = entry.path().filename().string();
      // A write-ahead log moved along with its database would otherwise count as a second
      // set-aside store.
      if (name.starts_with("store.db.corrupt-") && !name.ends_with("-wal")) files.push_back(entry.path());
    }
    return files;
  }

  TestEngine game;
};

TEST_F(PrefsDamageTest, OnlyADamagedFileIsSetAsideAndTheNewStoreSaves) {
  struct Case {
    const char* name;
    std::function<void(PrefsDamageTest&)> damage;
    int rows;  // rows the set-aside database still holds; -1: not a database, kept byte for byte
  };
  const std::vector<Case> cases{
      {"not a database", [](PrefsDamageTest& t) { std::ofstream(t.File(), std::ios::binary) << std::string(8192, 'x'); }, -1},
      {"prefs table of another shape", [](PrefsDamageTest& t) {
         // A valid database whose table lacks the kind and value columns; its single row must
         // still be there in the set-aside copy.
         t.Sql("CREATE TABLE prefs (key TEXT, v2); INSERT INTO prefs VALUES ('0_year', 1205);");
       }, 1},
      {"prefs table without a unique key", [](PrefsDamageTest& t) {
         // The column names are right but nothing makes key unique. The row for 'a' holds 1, so
         // reading 5 at the end shows that the value came from the new store.
         t.Sql("CREATE TABLE prefs (key TEXT, kind INTEGER NOT NULL, value); INSERT INTO prefs VALUES ('a', 0, 1), ('b', 0, 2);");
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one engine and one folder, so leftovers of the previous case would spoil the
    // count of set-aside files.
    std::filesystem::remove_all(game.dataDir());
    std::filesystem::create_directories(game.dataDir());
    c.damage(*this);
    // Read after the damage and before Prefs opens the file, as the reference for the byte
    // comparison.
    const std::string original = Bytes(File());
    LogCapture log;
    {
      Prefs prefs(File());
      EXPECT_TRUE(prefs.Saving());
      // The old contents are not carried over into the new store, even where the damaged table had
      // this key.
      EXPECT_FALSE(prefs.HasKey("0_year"));
      prefs.SetInt("a", 5);
      EXPECT_TRUE(prefs.Save());
    }
    EXPECT_EQ(log.Count("moved to store.db.corrupt-"), 1u);
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    if (c.rows < 0) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 8192 bytes.
      EXPECT_TRUE(Bytes(aside[0]) == original) << "the set-aside copy is the damaged file as it was";
    } else {
      EXPECT_EQ(Rows(aside[0]), c.rows) << "the set-aside copy holds the damaged rows";
    }
    // A fresh store object reads the value back, so it must come from the file and not from
    // memory.
    EXPECT_EQ(Prefs(File()).GetInt("a"), 5);
  }
}

TEST_F(PrefsDamageTest, ASecondDamagedStartInTheSameSecondNeverReplacesTheFirstCopy) {
  // Copies already standing under every name this second (and the next) could pick.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  // Both seconds are covered because the clock may tick over between reading it and opening the
  // store.
  for (auto stamp : {now, now + 1}) {
    std::ofstream(game.dataDir() / ("store.db.corrupt-" + std::to_string(stamp)), std::ios::binary) << "first life";
  }
  std::ofstream(File(), std::ios::binary) << std::string(4096, 'y');
  { Prefs prefs(File()); }
  // Opening for output truncates, so this replaces the new store begun after the first damage. The
  // temporary stream closes at the end of the statement, before Prefs opens the file.
  std::ofstream(File(), std::ios::binary) << std::string(4096, 'z');
  { Prefs prefs(File()); }
  int first = 0, second = 0, third = 0;
  // The copies are told apart by content, since the names chosen for the two new ones are not
  // known here. Two planted files plus one for each damaged start are expected.
  for (const auto& file : AsideFiles()) {
    const std::string bytes = Bytes(file);
    first += bytes == "first life" ? 1 : 0;
    second += bytes == std::string(4096, 'y') ? 1 : 0;
    third += bytes == std::string(4096, 'z') ? 1 : 0;
  }
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 1);
}

TEST_F(PrefsDamageTest, AStoreLockedByAnotherProgramIsReadAndNothingIsWritten) {
  SaveGoodStore();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // The second connection holds the exclusive lock until the COMMIT and close below.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  {
    Prefs prefs(File(), 50ms);
    EXPECT_FALSE(prefs.Saving());
    EXPECT_FALSE(prefs.SavingProblem().empty());
    // Reading still works although saving is off, and the failed Save below must not be mistaken
    // for an empty store.
    EXPECT_EQ(prefs.GetInt("0_year"), 1205);
    prefs.SetInt("0_year", 1);
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(log.Count("is locked by another program"), 1u);
  // The lock has to go before the store is opened again, or the final checks would meet the same
  // refusal.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(AsideFiles().empty());
  Prefs prefs(File());
  EXPECT_TRUE(prefs.Saving());
  // Still 1205 and not 1: the change made under the lock stayed in memory. A locked file is not
  // treated as damaged either.
  EXPECT_EQ(prefs.GetInt("0_year"), 1205);
  EXPECT_EQ(prefs.GetString("0_master").size(), 1474u);
}

TEST_F(PrefsDamageTest, AFullDiskOpensTheSaveReadOnly) {
  SaveGoodStore();
  const std::string before = Bytes(File());
  // The size limit applies to a whole process, so it is set in a child and the test runner keeps
  // its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No file may grow: the write-ahead log and its index cannot be made.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of killing the
    // child.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    engine::Log::SetQuiet(true);
    Prefs prefs(File());
    // Each failed check sets its own bit, so the exit status can report several at once: 5 would
    // mean that saving stayed on and a save went through.
    int status = 0;
    if (prefs.Saving()) status |= 1;
    if (prefs.GetInt("0_year") != 1205) status |= 2;
    prefs.SetInt("0_year", 7);
    if (prefs.Save()) status |= 4;
    // Leaves without running destructors or returning into the test framework, which would
    // otherwise carry on in the child as a second test run.
    _exit(status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saving stayed on, 2: the save was not read, 4: a save went through";
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(Bytes(File()), before);
  EXPECT_EQ(Prefs(File()).GetInt("0_year"), 1205);
}

TEST_F(PrefsDamageTest, AFolderWhereTheLogCannotBeMadeOpensTheSaveReadOnly) {
  SaveGoodStore();
  // What a read-only folder does to the store: nothing can be created beside the file.
  std::filesystem::create_directory(File().string() + "-wal");
  // Created after the good save, so it counts only messages from the open that cannot make its
  // log. The directory now standing under the log's name is what blocks it.
  LogCapture log;
  {
    Prefs prefs(File());
    EXPECT_FALSE(prefs.Saving());
    EXPECT_EQ(prefs.GetInt("0_year"), 1205);
    EXPECT_EQ(prefs.GetString("0_master").size(), 1474u);
  }
  EXPECT_EQ(log.Count("cannot be written"), 1u);
  EXPECT_EQ(log.Count("moved"), 0u) << "nothing was moved, and the log does not say so";
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PrefsDamageTest, ValuesOfTheWrongKindAreLoggedAndKeptInTheFile) {
  SaveGoodStore();
  // Text, a number above 2147483647 (the largest 32-bit int), an odd kind and a blob: none of them
  // can be returned as an int.
  Sql("INSERT INTO prefs VALUES ('1_year', 0, 'abc'), ('2_year', 0, 99999999999), ('3_year', 7, 1),"
      " ('volume', 1, x'00ff');");
  LogCapture log;
  {
    Prefs prefs(File());
    EXPECT_EQ(prefs.GetInt("0_year"), 1205);
    // Such a key counts as present but not as an int, so reads give the fallback. The log names it
    // once, however many calls ask for it.
    for (const char* key : {"1_year", "2_year", "3_year", "volume"}) {
      EXPECT_TRUE(prefs.HasKey(key)) << key;
      EXPECT_FALSE(prefs.HoldsInt(key)) << key;
      EXPECT_EQ(prefs.GetInt(key, -1), -1) << key;
      EXPECT_EQ(log.Count("settings key \"" + std::string(key) + "\""), 1u) << key;
    }
    EXPECT_EQ(log.Count("99999999999"), 1u);
    EXPECT_EQ(log.Count("\"abc\""), 1u);
    prefs.SetInt("0_year", 1206);
    EXPECT_TRUE(prefs.Save());
  }
  // Untouched in the file by a save of other keys.
  sqlite3* db = nullptr;
  // Read through SQLite, because Prefs would answer with the fallback and hide what the file
  // holds.
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = '2_year'", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // Fetched as 64 bits; the 32-bit accessor would cut the number down.
  EXPECT_EQ(sqlite3_column_int64(stmt, 0), 99999999999);
  // The statement goes first: sqlite3_close refuses to close a connection that still has one open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

}  // namespace
