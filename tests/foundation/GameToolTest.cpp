#include "foundation/GameTool.h"

#include "app/Version.h"
#include "foundation/DeviceTool.h"
#include "foundation/SecretTool.h"
#include "foundation/StorageTool.h"
#include "foundation/ToolTestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tess::GameTool;

constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";

TEST(GameTool, FilesRoundTripEnciphered) {
  testing_support::ToolTestEngine engine;
  EXPECT_FALSE(GameTool::LoadFile("notes", kKey));
  ASSERT_TRUE(GameTool::SaveFile("notes", kKey, "第一年 | first"));
  ASSERT_TRUE(GameTool::SaveFile("notes", kKey, "第二年"));  // replaced whole
  EXPECT_EQ(GameTool::LoadFile("notes", kKey), "第二年");
  std::ifstream raw(tess::StorageTool::DefaultPath() + "notes.txt");
  std::string stored;
  std::getline(raw, stored);
  EXPECT_EQ(stored, tess::SecretTool::RijndaelEncrypt("第二年", kKey));
}

TEST(GameTool, CorruptFileRaises) {
  testing_support::ToolTestEngine engine;
  std::ofstream(tess::StorageTool::DefaultPath() + "bad.txt") << "not cipher text";
  EXPECT_THROW(GameTool::LoadFile("bad", kKey), tess::SecretTool::Error);
  EXPECT_FALSE(GameTool::SaveFile("bad", "short key", "x"));
  EXPECT_EQ(engine.Count(engine::Log::Level::Error), 1);
}

TEST(GameTool, UserCodeTakesTheStoredNumberOrMakesOne) {
  testing_support::ToolTestEngine engine;
  auto& prefs = engine::Prefs::Instance();
  const std::string prefix = tess::DeviceTool::UniqueCode() + "_" + app::AppIdentifier() + "_";

  prefs.SetInt(GameTool::kOldUserKey, 12345);
  EXPECT_EQ(GameTool::UserCode(), prefix + "12345");
  prefs.SetInt(GameTool::kUserKey, 23456);
  EXPECT_EQ(GameTool::UserCode(), prefix + "23456");

  prefs.DeleteKey(GameTool::kUserKey);
  prefs.DeleteKey(GameTool::kOldUserKey);
  const std::string made = GameTool::UserCode();
  ASSERT_TRUE(prefs.HasKey(GameTool::kUserKey));
  const int user = prefs.GetInt(GameTool::kUserKey);
  EXPECT_GE(user, 10000);
  EXPECT_LT(user, 99999);
  EXPECT_EQ(made, prefix + std::to_string(user));
  EXPECT_EQ(GameTool::UserCode(), made);
}

TEST(GameTool, RandomRanges) {
  for (int i = 0; i < 200; ++i) {
    const int n = GameTool::Random(3, 6);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 6);
    const float f = GameTool::Random(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
  }
  EXPECT_EQ(GameTool::Random(7, 7), 7);
}

TEST(GameTool, SizeFallsBackToTheParentLessTheOffsets) {
  testing_support::ToolTestEngine engine;
  auto* root = engine::GameObject::Create("Root");
  root->transform().SetSizeDelta({720, 1280});
  auto* panel = engine::GameObject::Create("Panel", root);
  panel->transform().SetAnchors({0, 0}, {1, 1});  // stretched: no size of its own
  panel->transform().SetOffsetMin({10, 20});
  panel->transform().SetOffsetMax({-30, -40});
  auto* fixed = engine::GameObject::Create("Fixed", panel);
  fixed->transform().SetSizeDelta({100, 50});

  EXPECT_FLOAT_EQ(GameTool::GetXsize(*root), 720);
  EXPECT_FLOAT_EQ(GameTool::GetYsize(*root), 1280);
  // The stretched panel is inset by 10 and 30 across, 20 and 40 up: its real size.
  EXPECT_FLOAT_EQ(GameTool::GetXsize(*panel), 680);
  EXPECT_FLOAT_EQ(GameTool::GetYsize(*panel), 1220);
  EXPECT_FLOAT_EQ(GameTool::GetXsize(*panel), panel->transform().rect().width);
  EXPECT_FLOAT_EQ(GameTool::GetXsize(*fixed), 100);
  auto* lone = engine::GameObject::Create("Lone");
  lone->transform().SetSizeDelta({0, 0});
  EXPECT_FLOAT_EQ(GameTool::GetXsize(*lone), 0);
}

}  // namespace
