/*
 * Drives DataHandler through save, check, load and delete, and looks behind it at the settings
 * store and the data directory. The fixture stores a cipher key setting before each test body
 * runs. The bool given at construction decides whether a .txt copy is kept next to the stored
 * setting.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Prefs.h"
#include "flow/ResultUpload.h"
#include "foundation/SecretTool.h"
#include "support/TestEngine.h"
#include "ui/DataHandler.h"

namespace {

using tess::DataHandler;

class DataHandlerTest : public testing::Test {
 protected:
  DataHandlerTest() {
    // The members are built before this body runs, so the engine is already up when the setting is
    // written.
    engine::Prefs::Instance().SetString(tess::ResultUpload::kKeySetting, "0123456789abcdef0123456789abcdef");
  }
  TestEngine game;
};

TEST_F(DataHandlerTest, KeepsTheTextEncipheredInTheStoreAndItsFile) {
  DataHandler data("Notes", true);
  EXPECT_FALSE(data.Check());
  EXPECT_EQ(data.Load(), std::nullopt);
  data.Save("秘密 text");
  EXPECT_TRUE(data.Check());
  EXPECT_NE(engine::Prefs::Instance().GetString("Notes"), "秘密 text") << "never in the clear";
  EXPECT_EQ(data.Load(), "秘密 text");
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "Notes.txt"));

  // Dropping only the setting leaves the file as the one source Load can still use.
  engine::Prefs::Instance().DeleteKey("Notes");
  EXPECT_EQ(data.Load(), "秘密 text") << "the file copy is read when the setting is gone";
  data.Delete();
  EXPECT_FALSE(data.Check());
  EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "Notes.txt"));
}

TEST_F(DataHandlerTest, WithoutTheFileFlagNoFileAndBadCipherTextRaises) {
  DataHandler data("Plain", false);
  data.Save("x");
  EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "Plain.txt"));
  // Overwrites the stored value behind the handler's back, so Load has to decipher text that Save
  // did not produce.
  engine::Prefs::Instance().SetString("Plain", "not cipher text");
  EXPECT_THROW(data.Load(), tess::SecretTool::Error);
}

}  // namespace
