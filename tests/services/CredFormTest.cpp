/*
 * Opens the form, feeds it rows parsed from JSON and looks at the resulting child objects. Show
 * passes the rows on and steps two frames; Row and ActiveRows then read the list panel, whose
 * children are kept and hidden when fewer rows come. Clicks are followed to the opened addresses,
 * the clipboard and the close action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "platform/AndroidPlayer.h"
#include "platform/Clipboard.h"
#include "services/AdrContext.h"
#include "services/CredForm.h"
#include "services/CredPage.h"

namespace {

using tess::CredData;
using tess::CredForm;

class CredFormTest : public formtest::FormTest {
 protected:
  CredFormTest() {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
    engine::GameObject* object = Open("CredForm");
    form = object ? object->GetComponent<CredForm>() : nullptr;
  }
  // Resets the two singletons again, so nothing set in them here reaches a later test.
  ~CredFormTest() override {
    platform::AndroidPlayer::ResetInstance();
    tess::AdrContext::ResetInstance();
  }
  engine::GameObject* Row(std::size_t i) const { return form->ListPanel.Get()->GetChild(i); }
  // Hidden rows stay children of the panel, so childCount cannot tell how many are shown.
  std::size_t ActiveRows() const {
    std::size_t n = 0;
    for (engine::GameObject* row : form->ListPanel.Get()->Children()) n += row->activeSelf() ? 1 : 0;
    return n;
  }
  void Show(const std::vector<CredData>& rows) {
    form->ShowData(rows);
    game.StepFrames(2);
  }
  CredForm* form = nullptr;
};

// The ids mix numbers and a string, and the middle row has no address.
const char* const kThree = R"([
  {"id": 1, "name": "策划", "val": "山河", "url": "https://example.com/a"},
  {"id": "2", "name": "美术", "val": "墨竹", "url": ""},
  {"id": 3, "name": "程序", "val": "石砚", "url": "https://example.com/c"}])";

TEST_F(CredFormTest, RowsAreCopiedFromTheTemplateAndReusedByIndex) {
  ASSERT_NE(form, nullptr);
  // The template is itself the first row: three entries add two copies, giving 3 children and not
  // 4.
  ASSERT_EQ(form->ListPanel.Get()->childCount(), 1u);
  const auto three = Rows<CredData>(kThree);
  ASSERT_EQ(three.size(), 3u);
  Show(three);
  ASSERT_EQ(form->ListPanel.Get()->childCount(), 3u);
  EXPECT_EQ(ActiveRows(), 3u);
  EXPECT_EQ(TextOf(Row(1)->FindChild("Name")), "美术");
  EXPECT_EQ(TextOf(Row(2)->FindChild("Val")), "石砚");
  EXPECT_EQ(Row(1)->transform().localScale(), (engine::Vec2{1, 1}));
  // Rows are laid out one under the other, none on top of another.
  EXPECT_GT(Row(0)->transform().worldRect().y, Row(1)->transform().worldRect().y + 119);

  // The same pointer afterwards proves that the row was refilled, not made anew.
  engine::GameObject* const first = Row(0);
  Show(Rows<CredData>(R"([{"id": 9, "name": "音乐", "val": "松风", "url": ""}])"));
  EXPECT_EQ(form->ListPanel.Get()->childCount(), 3u);
  EXPECT_EQ(Row(0), first);
  EXPECT_EQ(ActiveRows(), 1u);
  EXPECT_EQ(TextOf(Row(0)->FindChild("Name")), "音乐");

  Show({});
  EXPECT_EQ(ActiveRows(), 0u);
}

TEST_F(CredFormTest, TheOpenButtonOnlyForRowsWithAnAddress) {
  ASSERT_NE(form, nullptr);
  Show(Rows<CredData>(kThree));
  EXPECT_TRUE(Row(0)->FindChild("SeekBtn")->activeSelf());
  EXPECT_FALSE(Row(1)->FindChild("SeekBtn")->activeSelf());
  Click(Row(2)->FindChild("SeekBtn"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/c"}));
  // Copying takes the val text and works for the row without an address too.
  Click(Row(1)->FindChild("CopyBtn"));
  EXPECT_EQ(platform::Clipboard::GetText(), "墨竹");
}

TEST_F(CredFormTest, CloseRunsTheLastActionSet) {
  ASSERT_NE(form, nullptr);
  int first = 0, second = 0;
  form->SetClose([&] { ++first; });
  form->SetClose([&] { ++second; });
  Click(&form->CloseBtn.Get()->gameObject());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
