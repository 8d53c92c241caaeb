/*
 * Checks text lookup in the two Chinese scripts and how the choice is kept in the preferences. Set
 * changes the script at once and stores it, while Init reads the stored number back.
 */
#include <gtest/gtest.h>

#include "ConfFixture.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"

namespace tess {
namespace {

class LanguageToolTest : public ConfFixture {
 protected:
  // The base SetUp must run first, since it creates the asset folder that Table writes to and
  // resets the manager that the last line loads.
  void SetUp() override {
    ConfFixture::SetUp();
    Table("lang_info", R"([{"key": "Hello", "schinese": "你好", "tchinese": "妳好"},
        {"key": "Blank", "schinese": "", "tchinese": ""}])");
    Conf().LoadStartupStep(2);
  }
};

TEST_F(LanguageToolTest, TextsFollowTheChosenScriptAndTheChoiceIsStored) {
  EXPECT_EQ(LanguageTool::Get("Hello"), "你好");
  LanguageTool::Set(LanguageKind::TChinese);
  EXPECT_EQ(LanguageTool::Get("Hello"), "妳好");
  LanguageTool::Set(LanguageKind::SChinese);
  EXPECT_EQ(LanguageTool::Get("Hello"), "你好");
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Language"), 1);
}

TEST_F(LanguageToolTest, MissingRowsShowTheKeyAndEmptyTextsStayEmpty) {
  EXPECT_EQ(LanguageTool::Get("NoSuchKey"), "NoSuchKey");
  // The empty key has no row either, so it comes back as itself.
  EXPECT_EQ(LanguageTool::Get(""), "");
  EXPECT_EQ(LanguageTool::Get("Blank"), "");
}

TEST_F(LanguageToolTest, InitTakesTheStoredChoiceAndAnUnknownOneShowsKeys) {
  LanguageTool::Init();
  EXPECT_EQ(LanguageTool::Kind(), 1);  // nothing stored: the default stays
  engine::Prefs::Instance().SetInt("Language", 2);
  LanguageTool::Init();
  EXPECT_EQ(LanguageTool::Get("Hello"), "妳好");
  // The number 3 matches neither script, so lookups fall back to the key even though the row
  // exists.
  engine::Prefs::Instance().SetInt("Language", 3);
  LanguageTool::Init();
  EXPECT_EQ(LanguageTool::Get("Hello"), "Hello");
}

}  // namespace
}  // namespace tess
