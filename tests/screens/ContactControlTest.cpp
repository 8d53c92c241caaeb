// The contact panel: its three channel lines, the messenger button that falls back to copying
// where no messenger can be joined, and the two copy buttons.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "screens/ContactControl.h"
#include "screens/ScreenFixture.h"
#include "ui/PopupControl.h"
#include "ui/SystemControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;

// Checks the contact panel that is already part of the stage, through its texts, its buttons and
// the shared popup. The group button has no messenger to join here, so it goes through a popup
// whose single button copies; the other two buttons copy at once and only show a toast. The texts
// are filled once and then kept, so reopening the panel does not touch them.
class ContactControlTest : public ScreenFixture {
 protected:
  tess::ContactControl& Panel() { return *Stage("ShowPanel/Contact").GetComponent<tess::ContactControl>(); }
  engine::GameObject& Find(const std::string& path) { return Stage("ShowPanel/Contact/" + path); }
  // Counts only the active children, since a list can hold hidden rows besides those it shows.
  int PopupButtons() const {
    int shown = 0;
    for (int i = 0; i < Popup().ListControl->ChildCount(); ++i) shown += Popup().ListControl->GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ContactControlTest, TheLinesAreDrawnOnceAndKeptForTheNextOpen) {
  Stage("System").GetComponent<tess::SystemControl>()->OnContactClick();
  ASSERT_TRUE(Panel().IsShow());
  const std::string qq = LanguageTool::Get("QQGroupDesc") + ": " + LanguageTool::Get("QQGroupValue");
  EXPECT_EQ(Panel().QQText->text(), qq);
  EXPECT_EQ(Panel().GZHText->text(), LanguageTool::Get("WXNumberDesc") + ": " + LanguageTool::Get("WXNumberValue"));
  EXPECT_EQ(Panel().DYHText->text(), LanguageTool::Get("DYNumberDesc") + ": " + LanguageTool::Get("DYNumberValue"));
  EXPECT_EQ(Panel().QQBtnText->text(), LanguageTool::Get("JumpDesc"));
  EXPECT_EQ(Panel().DYHBtnText->text(), LanguageTool::Get("CopyDesc"));
  Look("contact");
  Panel().Close();
  // A marker text that no language key supplies here: if opening filled the lines again, it would
  // be overwritten and the last check would fail.
  Panel().QQText->SetText("changed");
  Panel().Open();
  EXPECT_EQ(Panel().QQText->text(), "changed") << "opening draws nothing anew";
}

TEST_F(ContactControlTest, WithoutAMessengerTheGroupButtonOffersToCopyTheGroup) {
  Panel().Open();
  Click(Find("Box/QQBtn"));
  ASSERT_TRUE(Popup().IsShow());
  const auto form = tess::ConfManager::Instance().GetForm("QQJumpError");
  EXPECT_EQ(Popup().TitleText->text(), LanguageTool::Get(form->title));
  EXPECT_EQ(PopupButtons(), 1) << "the copy button alone";
  Look("contact_popup");
  // Copying closes the popup but leaves the contact panel under it open.
  ClickPopupButton(0);
  EXPECT_EQ(LastToast(), LanguageTool::Get("CopySuccess"));
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_TRUE(Panel().IsShow());
}

TEST_F(ContactControlTest, TheCopyButtonsConfirmWithAToast) {
  Panel().Open();
  for (const char* button : {"Box/GZHBtn", "Box/DYHBtn"}) {
    Click(Find(button));
    EXPECT_EQ(LastToast(), LanguageTool::Get("CopySuccess")) << button;
    // No popup may appear here, which sets these two buttons apart from the group button.
    EXPECT_FALSE(Popup().IsShow());
  }
}

}  // namespace
}  // namespace flow_test
