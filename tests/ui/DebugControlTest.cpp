/*
 * Checks a debug panel that takes text only while open, and the address its reports would go to.
 * Make builds the panel, and the stored DebugFlag decides whether it starts open. ReportUrl is
 * static and depends on the host setting, so it is tested without a panel.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/GameConfig.h"
#include "support/TestEngine.h"
#include "ui/DebugControl.h"

namespace {

using tess::DebugControl;

class DebugControlTest : public testing::Test {
 protected:
  DebugControl& Make() {
    auto* root = engine::GameObject::Create("Debug");
    // Kept inactive until both references are set, so the component does not start up with an
    // empty panel or text.
    root->SetActive(false);
    panel = engine::GameObject::Create("Panel", root);
    text = engine::GameObject::Create("Text", panel)->AddComponent<engine::ui::Text>();
    auto* debug = root->AddComponent<DebugControl>();
    debug->PrintPanel = engine::Ref<engine::GameObject>(panel);
    debug->PrintText = engine::Ref<engine::ui::Text>(text);
    root->SetActive(true);
    return *debug;
  }
  TestEngine game;
  engine::GameObject* panel = nullptr;
  engine::ui::Text* text = nullptr;
};

TEST_F(DebugControlTest, OffByDefaultPrintsNothingAndHidesThePanel) {
  auto& debug = Make();
  EXPECT_EQ(DebugControl::Instance(), &debug);
  EXPECT_FALSE(debug.IsOpen());
  EXPECT_FALSE(panel->activeSelf());
  // Text printed while closed is dropped, not held back: after Change the text holds just "ab".
  // The calls chain even when nothing is printed.
  debug.Print("lost").Send("lost");
  EXPECT_EQ(text->text(), "");
  debug.Change();
  EXPECT_TRUE(panel->activeSelf());
  debug.Print("a").Print("b");
  EXPECT_EQ(text->text(), "ab");
  debug.Close();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("DebugFlag")) << "never written";
}

TEST_F(DebugControlTest, StoredFlagOpensThePanelAtStart) {
  // Must come before Make, since the flag is read as the panel starts.
  engine::Prefs::Instance().SetInt("DebugFlag", 1);
  auto& debug = Make();
  EXPECT_TRUE(debug.IsOpen());
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(DebugControlTest, TheReportAddressFollowsTheHostAndEscapesTheMessage) {
  EXPECT_EQ(DebugControl::ReportUrl("x"), "") << "no host, no request";
  engine::Prefs::Instance().SetString(tess::GameConfig::kDebugHostKey, "http://127.0.0.1:9");
  const std::string url = DebugControl::ReportUrl("a&user_key=forged b");
  // The search is pinned to position 0, so this is a prefix check. The message's & becomes %26 and
  // its = becomes %3D, which keeps it inside debug_msg instead of adding a user_key parameter.
  EXPECT_EQ(url.rfind("http://127.0.0.1:9/debug.php?plat_id=1&game_id=10005&debug_msg=a%26user_key%3Dforged", 0), 0u)
      << url;
  EXPECT_EQ(url.find("&user_key=forged"), std::string::npos);
}

}  // namespace
