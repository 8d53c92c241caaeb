/*
 * Drives a popup built from its prefab through chained calls and checks what it shows, how its box
 * grows with the button list and which presses end it. A use runs Open, then the setters, then
 * StartShow. A second Open on the same popup clears the buttons, the icon and the close button but
 * leaves the title text. The last tests hand the box to Look as pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.h"
#include "config/FormInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/FormManager.h"
#include "ui/PopupControl.h"

namespace {

using engine::GameObject;
using tess::PopupControl;

class PopupControlTest : public kit_test::KitFixture {
 protected:
  PopupControlTest() : popup(*Build("Prefab/Popup")->GetComponent<PopupControl>()) {}

  GameObject& Box() const { return *popup.gameObject().FindChild("Box"); }
  float BoxHeight() const { return Box().transform().rect().height; }
  float ListHeight() const { return popup.ListControl->transform().rect().height; }
  // Counts hidden rows too, since rows are kept for reuse: a row can exist here without being
  // shown.
  GameObject* Row(int i) const { return popup.ListControl->GetChild(i); }
  static std::string TextOf(const GameObject& o, const char* child) {
    return o.FindChild(child)->GetComponent<engine::ui::Text>()->text();
  }

  PopupControl& popup;
};

TEST_F(PopupControlTest, TheBuilderFillsTitleContentAndButtonsThatNeverCloseThePopup) {
  int accepted = 0, closed = 0;
  popup.Open(std::nullopt, [&] { ++closed; });
  // A button takes a name and an action, with an optional second line between them. Texts go
  // through the language table, and a key without a row is shown as it is.
  popup.PlaySound("gong")
      .SetTitle("FormBtn_Accept")
      .SetContent("一段没有语言行的正文")
      .AddButton("FormBtn_Know", [&] { ++accepted; })
      .AddButton("FormBtn_Cancel", "AdvertHint_NoRow", [&] { popup.Close(); })
      .StartShow();

  EXPECT_EQ(popup.TitleText->text(), "领旨");
  EXPECT_EQ(popup.ContentText->text(), "一段没有语言行的正文");  // shown unchanged
  ASSERT_EQ(popup.ButtonCount(), 2);
  EXPECT_EQ(TextOf(*Row(0), "Text"), "知道了");
  EXPECT_FALSE(Row(0)->FindChild("Cost")->activeSelf());  // no second line
  EXPECT_EQ(TextOf(*Row(1), "Text"), "作罢");
  EXPECT_EQ(TextOf(*Row(1), "Cost"), "AdvertHint_NoRow");
  EXPECT_TRUE(Row(1)->FindChild("Cost")->activeSelf());
  // Two 96-high rows, 12 apart, 32 below.
  EXPECT_FLOAT_EQ(ListHeight(), 96 + 12 + 96 + 32);
  // DefaultHeight is the box without its list, so a list of 236 makes it DefaultHeight + 236.
  EXPECT_FLOAT_EQ(BoxHeight(), popup.DefaultHeight + ListHeight());

  Click(*Row(0));
  Click(*Row(0));
  EXPECT_EQ(accepted, 2);
  EXPECT_TRUE(popup.IsShow());  // a button alone never closes it
  EXPECT_EQ(closed, 0);

  // This row's own action calls Close, and that is what runs the close callback, once, and takes
  // the popup off the form manager's open forms.
  Click(*Row(1));
  EXPECT_FALSE(popup.IsShow());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(tess::FormManager::Instance().IsOpen(&popup));
}

TEST_F(PopupControlTest, WithoutButtonsOnlyTheCloseButtonEndsIt) {
  int closed = 0;
  popup.Open(std::nullopt, [&] { ++closed; });
  popup.SetTitle("FuncNotOpen").ShowIcon("seal_event").ShowClose().StartShow();
  EXPECT_EQ(popup.ButtonCount(), 0);
  EXPECT_FLOAT_EQ(BoxHeight(), popup.DefaultHeight + ListHeight());
  EXPECT_TRUE(popup.IconImage->gameObject().activeSelf());
  EXPECT_EQ(popup.IconImage->spritePath(), "Sprite/seal_event");

  Click(*popup.CloseButton);
  EXPECT_FALSE(popup.IsShow());
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupControlTest, ASecondOpenStartsWithNoButtonsAndKeepsTheTitle) {
  popup.Open();
  popup.SetTitle("FormBtn_Accept").ShowIcon("seal_gift").ShowClose();
  for (const char* name : {"a", "b", "c"}) popup.AddButton(name, [] {});
  popup.StartShow();
  const float three = BoxHeight();

  int pressed = 0;
  popup.Open();
  EXPECT_FALSE(popup.IconImage->gameObject().activeSelf());
  EXPECT_FALSE(popup.CloseButton->activeSelf());
  // Open hides the rows instead of removing them, so all three can still be looked up.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Row(i)->activeSelf()) << "row " << i;
  EXPECT_EQ(popup.TitleText->text(), "领旨");  // not set again: it stays

  popup.AddButton("d", [&] { ++pressed; }).StartShow();
  EXPECT_EQ(popup.ListControl->ChildCount(), 3);  // the first row is reused
  EXPECT_TRUE(Row(0)->activeSelf());
  EXPECT_FALSE(Row(1)->activeSelf());
  // Going from three rows to one drops two rows and two gaps, 2 * 108 = 216. The 32 below the list
  // is in both heights and cancels out.
  EXPECT_FLOAT_EQ(three - BoxHeight(), 2 * (96 + 12));
  Click(*Row(0));
  EXPECT_EQ(pressed, 1);  // the old row's action was replaced
}

TEST_F(PopupControlTest, ALongTextIsReadFromItsStartWhateverTheLastPopupLeft) {
  std::string text;
  // Longer than the popup may grow on the screen, so it scrolls.
  for (int i = 0; i < 40; ++i) text += "第" + std::to_string(i) + "行\n";
  popup.Open();
  popup.SetContent(text).StartShow();
  game.StepFrames(2);
  auto* scroll = popup.ContentText->gameObject().GetComponentInParent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // 0 is the end of the text and 1 its start, so this leaves the popup as a reader who scrolled
  // down would.
  scroll->SetVerticalNormalizedPosition(0);
  game.StepFrames(2);
  // Shows that the view really was at the end; otherwise the last check could pass without
  // anything having moved it back.
  ASSERT_LT(scroll->verticalNormalizedPosition(), 0.01f);

  popup.Open();
  popup.SetContent(text + "末行").StartShow();
  game.StepFrames(2);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.99f);
}

// Pictures of the popup for people to look at.
using PopupLookTest = PopupControlTest;

TEST_F(PopupLookTest, ATemplatePopup) {
  const auto form = tess::ConfManager::Instance().GetForm("MasterStart");
  popup.Open();
  popup.PlaySound(form->sound)
      .SetTitle(form->title)
      .SetContent(form->content)
      .AddButton(form->first, [] {})
      .AddButton("FormBtn_Later", "看广告得双倍", [] {})
      .StartShow();
  EXPECT_NE(popup.TitleText->text(), form->title);  // looked up
  Look("popup", Box());
}

TEST_F(PopupLookTest, ADetailPopupWithALongText) {
  popup.Open();
  std::string text = "储位空悬，你也可以争一争。\n名誉120，声望3400，圣眷15，\n成事把握35%。\n花费：钱财10000，精力20";
  // The right side is built before the append, so the four lines stand twice, eight in all.
  text += "\n" + text;
  popup.SetTitle("争储").SetContent(text).ShowIcon("seal_sign").ShowClose();
  popup.AddButton("FormBtn_Accept", "花费：钱财10000", [] {}).AddButton("FormBtn_Refuse", [] {}).AddButton("FormBtn_Later", [] {});
  popup.StartShow();
  Look("popup_detail", Box());
}

}  // namespace
