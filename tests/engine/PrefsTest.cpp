/*
 * Checks that the settings store keeps exactly what was saved: across reopening, without a final
 * Save, after corruption, and when the writing process is killed. Most tests write inside an inner
 * block, so the store is destroyed there, and then open a second one on the same file to see what
 * reached the disk. The kill test does the same across processes, with a pipe telling the parent
 * which saves had completed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::Prefs;

namespace {

class PrefsTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return game.dataDir() / "store.db"; }
  TestEngine game;
};

TEST_F(PrefsTest, ValuesOfEachKindSurviveASaveAndReopen) {
  {
    Prefs prefs(File());
    prefs.SetInt("level", 7);
    prefs.SetFloat("volume", 0.25f);
    // Quotes, a semicolon and SQL words would break or change a statement if the value were pasted
    // into its text; the non-ASCII characters must come back unchanged too.
    prefs.SetString("name", "李白 \"quoted\" ' ; DROP TABLE prefs");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
    EXPECT_TRUE(prefs.Save());
  }
  Prefs prefs(File());
  EXPECT_EQ(prefs.GetInt("level"), 7);
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("name"), "李白 \"quoted\" ' ; DROP TABLE prefs");
  EXPECT_FALSE(prefs.HasKey("gone"));
  // Another kind than the stored one reads as the fallback.
  EXPECT_EQ(prefs.GetInt("volume", -1), -1);
  EXPECT_EQ(prefs.GetString("level", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_TRUE(prefs.IntegrityOk());
}

TEST_F(PrefsTest, ChangesAfterTheLastSaveAreLostWithoutOne) {
  {
    Prefs prefs(File());
    prefs.SetInt("saved", 1);
    prefs.Save();
    // None of these three changes is followed by a Save. Destroying the store does not write them,
    // so the reopened one still has 1.
    prefs.SetInt("saved", 2);
    prefs.SetInt("unsaved", 3);
    prefs.DeleteKey("saved");
  }
  Prefs prefs(File());
  EXPECT_EQ(prefs.GetInt("saved"), 1);
  EXPECT_FALSE(prefs.HasKey("unsaved"));
}

TEST_F(PrefsTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
  {
    Prefs prefs(File());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.Save();
    // The deletion and the new key are pending together, so Save must apply the deletion first or
    // c would vanish as well.
    prefs.DeleteAll();
    prefs.SetInt("c", 3);
    prefs.Save();
  }
  Prefs prefs(File());
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetInt("c"), 3);
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndANewStoreStarts) {
  {
    std::ofstream out(File(), std::ios::binary);
    // The inner block closes the stream, so all 8192 bytes are in the file before Prefs opens it.
    out << std::string(8192, 'x');
  }
  LogCapture log;
  {
    Prefs prefs(File());
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.SetInt("a", 5);
    EXPECT_TRUE(prefs.Save());
  }
  EXPECT_EQ(log.Count("is unreadable"), 1u);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
    aside += entry.path().filename().string().starts_with("store.db.corrupt-") ? 1 : 0;
  }
  EXPECT_EQ(aside, 1);
  Prefs prefs(File());
  EXPECT_EQ(prefs.GetInt("a"), 5);
}

TEST_F(PrefsTest, InstanceLivesInTheWritableFolder) {
  Prefs::Instance().SetInt("k", 9);
  Prefs::Instance().Save();
  EXPECT_EQ(Prefs::Instance().file(), engine::DataFolder::Path() / "prefs.db");
  // Drops the instance, so the next call has to build a new one and 9 can only come from the file.
  Prefs::ResetInstance();
  EXPECT_EQ(Prefs::Instance().GetInt("k"), 9);
}

// The writer: saves numbered rounds of values forever and reports each completed Save.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int round, int reportFd) {
  Prefs prefs(file);
  for (int i = 0;; ++i) {
    // Every pass adds a new key and overwrites the other two: pass 5 of round 3 stores 5 under
    // "r3.5" and "5" under "last3". All three changes go into one Save.
    prefs.SetInt("r" + std::to_string(round) + "." + std::to_string(i), i);
    prefs.SetString("last" + std::to_string(round), std::to_string(i));
    prefs.SetFloat("half", static_cast<float>(i) * 0.5f);
    // The exit codes 3 and 4 appear in the parent's failure message, telling a failed Save from a
    // failed report.
    if (!prefs.Save()) _exit(3);
    // Sent only after Save returned true, so a number in the pipe stands for a finished save. A
    // write this small to a pipe is never split.
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
}

TEST_F(PrefsTest, EveryCompletedSaveSurvivesAKillAtAnyMoment) {
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> delayMs(2, 40);
  constexpr int kRounds = 12;
  // -1 means that no save was confirmed, which lets the checking loops below run zero times for
  // such a round.
  std::vector<int> confirmed(kRounds, -1);
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(File(), round, fds[1]);
    }
    // The parent must give up its write end, or the read loop below would never see the end of the
    // pipe after the child dies.
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;
    // Reports written before the kill stay in the pipe after the child is gone; the last one read
    // is the highest confirmed number.
    int i = 0;
    while (read(fds[0], &i, sizeof i) == sizeof i) confirmed[round] = i;
    close(fds[0]);

    Prefs prefs(File());
    ASSERT_TRUE(prefs.IntegrityOk());
    // All rounds share one file, so earlier rounds are checked again after each new kill.
    for (int r = 0; r <= round; ++r) {
      for (int j = 0; j <= confirmed[r]; ++j) {
        ASSERT_EQ(prefs.GetInt("r" + std::to_string(r) + "." + std::to_string(j), -1), j)
            << "round " << r << " value " << j << " of " << confirmed[r];
      }
      // The save after the last report may have completed too.
      const int last = std::stoi(prefs.GetString("last" + std::to_string(r), "-1"));
      // The kill can fall between Save and its report: with 7 confirmed, the file may hold 7 or 8,
      // but nothing else.
      EXPECT_TRUE(last == confirmed[r] || last == confirmed[r] + 1) << last << " vs " << confirmed[r];
    }
  }
  int saves = 0;
  // Numbers start at 0, so a last report of 7 means 8 saves and -1 means none.
  for (int c : confirmed) saves += c + 1;
  EXPECT_GT(saves, kRounds) << "the writer should have completed saves before most kills";
}

}  // namespace
