/*
 * Checks the list form that shows one row per link record, with its name, key and buttons. Rows go
 * in through ShowData, and the buttons are then clicked as a player would, with the clipboard and
 * the recorded browser addresses showing the effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "platform/AndroidPlayer.h"
#include "platform/Clipboard.h"
#include "services/AdrContext.h"
#include "services/LinkForm.h"
#include "services/LinkPage.h"

namespace {

class LinkFormTest : public formtest::FormTest {
 protected:
  // Both singletons are reset before and after each test, so an activity kept by one test cannot
  // reach the next.
  LinkFormTest() {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
  }
  ~LinkFormTest() override {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
  }
};

TEST_F(LinkFormTest, RowsShowNameAndKeyAndJumpOnlyWithAPath) {
  engine::GameObject* object = Open("LinkForm");
  auto* form = object ? object->GetComponent<tess::LinkForm>() : nullptr;
  ASSERT_NE(form, nullptr);
  // Only the first record has a path, so only its jump button is active. The second leaves the
  // member out altogether, which must still give a row.
  form->ShowData(Rows<tess::LinkData>(R"([
    {"name": "论坛", "icon": "https://example.com/i.png", "key": "tess-forum", "path": "forum/home"},
    {"name": "群", "icon": "", "key": "123456"}])"));
  game.StepFrames(2);
  engine::GameObject* panel = form->ListPanel.Get();
  ASSERT_EQ(panel->childCount(), 2u);
  EXPECT_EQ(TextOf(panel->GetChild(0)->FindChild("Name")), "论坛");
  EXPECT_EQ(TextOf(panel->GetChild(1)->FindChild("Key")), "123456");
  EXPECT_TRUE(panel->GetChild(0)->FindChild("JumpBtn")->activeSelf());
  EXPECT_FALSE(panel->GetChild(1)->FindChild("JumpBtn")->activeSelf());
  Click(panel->GetChild(0)->FindChild("JumpBtn"));  // no app to jump to on this platform
  Click(panel->GetChild(1)->FindChild("CopyBtn"));
  EXPECT_EQ(platform::Clipboard::GetText(), "123456");
  // Neither the jump nor the copy may fall back to opening a browser address.
  EXPECT_TRUE(opened.empty());
}

}  // namespace
