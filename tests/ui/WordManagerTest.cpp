/*
 * Exercises the banned-word list through its three sources: a list added directly, the dated
 * encrypted file on disk, and a server reply. All of them carry Base64 text of words parted by
 * bars. The file's date decides whether a download is still wanted, and a good reply is written
 * back to that file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/SecretTool.h"
#include "platform/Base64.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "ui/WordManager.h"

namespace {

using tess::WordManager;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

class WordManagerTest : public testing::Test {
 protected:
  // The manager is a singleton, so it is reset on both sides of a test to keep words from leaking
  // between tests.
  WordManagerTest() { WordManager::ResetForTests(); }
  ~WordManagerTest() override { WordManager::ResetForTests(); }
  static std::string List(const std::string& words) { return platform::Base64::Encode(words); }
  TestEngine game;
};

TEST_F(WordManagerTest, AnyTextHoldingABannedWordIsRefusedAndAnEmptyListPassesAll) {
  auto& words = WordManager::Instance();
  // Starts non-empty to show that a miss clears the output.
  std::string word = "x";
  EXPECT_FALSE(words.CheckWord("王大", word));
  EXPECT_EQ(word, "");
  words.AddList(List("坏|||恶人|"));
  // The list splits into 坏, two empty entries, 恶人 and a last empty one, which leaves two words.
  EXPECT_EQ(words.Words().size(), 2u) << "empty entries are skipped";
  EXPECT_TRUE(words.CheckWord("大恶人张", word));
  EXPECT_EQ(word, "恶人");
  EXPECT_FALSE(words.CheckWord("好人", word));
}

TEST_F(WordManagerTest, AnOldFileAddsItsWordsAndStillAsksForADownload) {
  auto& words = WordManager::Instance();
  // AsyncLoad keeps the key and the age; an unreachable address ends the load.
  bool ended = false;
  const std::string cipher = tess::SecretTool::RijndaelEncrypt(List("贼|盗"), kKey);
  {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // AsyncLoad reads it.
    std::ofstream(words.FilePath()) << "2000-01-01 " << cipher;
  }
  struct Probe : engine::Component {};
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
  LogCapture log;
  words.AsyncLoad(*probe, "http://127.0.0.1:9/word", 30, kKey, [&] { ended = true; });
  // No frame has run yet, so the old words must be loaded inside the call itself.
  EXPECT_EQ(words.Words().size(), 2u) << "the old list is used meanwhile";
  EXPECT_TRUE(game.StepUntil([&] { return ended; }, 40.0, 0.1));

  WordManager::ResetForTests();
  auto& fresh = WordManager::Instance();
  {
    std::ofstream(fresh.FilePath()) << WordManager::Today() << ' ' << cipher;
  }
  bool done = false;
  fresh.AsyncLoad(*probe, "http://127.0.0.1:9/word", 30, kKey, [&] { done = true; });
  // Again no frame is stepped: the callback has to run before AsyncLoad returns.
  EXPECT_TRUE(done) << "a fresh file needs no download";
  EXPECT_EQ(fresh.Words().size(), 2u);
}

TEST_F(WordManagerTest, ABrokenFileAsksForADownloadAndLogs) {
  auto& words = WordManager::Instance();
  LogCapture log;
  // True means a download is needed. The inputs are a bad date, an unreadable list after a good
  // date, and too many parts.
  EXPECT_TRUE(words.ParseText("not-a-date abc"));
  EXPECT_TRUE(words.ParseText("2020-01-01 ###"));
  EXPECT_TRUE(words.ParseText("one two three"));
  EXPECT_GE(log.Count("banned-word file"), 1u);
  EXPECT_TRUE(words.Words().empty());
}

TEST_F(WordManagerTest, AReplyBetweenItsMarkersIsAddedAndKept) {
  auto& words = WordManager::Instance();
  // The reply's list with an escaped slash, as JSON writers send it.
  const std::string list = List("贼子|???");
  ASSERT_NE(list.find('/'), std::string::npos);
  std::string escaped;
  for (char c : list) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
  const std::string sent = "{\"code\":0,\"word\":\"" + escaped + "\"}";
  LogCapture log;
  // Supplies the key that ParseReply needs to encrypt the file, as AsyncLoad is not used here.
  words.Configure(30, "", kKey);
  EXPECT_TRUE(words.ParseReply(sent));
  EXPECT_EQ(words.Words().size(), 2u);
  std::string word;
  EXPECT_TRUE(words.CheckWord("a???", word));
  std::ifstream in(words.FilePath());
  std::string date, cipher;
  in >> date >> cipher;
  EXPECT_EQ(date, WordManager::Today());
  EXPECT_EQ(tess::SecretTool::RijndaelDecrypt(cipher, kKey), list);
  // The closing marker stands before the opening one, so no list lies between them.
  EXPECT_FALSE(words.ParseReply("\"}{\"word\":\"abc"));
  EXPECT_FALSE(words.ParseReply("nothing"));
}

}  // namespace
