/*
 * Checks the two update forms on their real templates: an optional one that can be closed and a
 * forced one that cannot. Each gets its record through ShowData, and clicks on its buttons are
 * judged by the recorded browser addresses and the close callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "services/FupdForm.h"
#include "services/NupdForm.h"

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class NupdFormTest : public formtest::FormTest {};

TEST_F(NupdFormTest, TheOptionalFormUpdatesOrCloses) {
  engine::GameObject* object = Open("NupdForm");
  auto* form = object ? object->GetComponent<tess::NupdForm>() : nullptr;
  ASSERT_NE(form, nullptr);
  int closes = 0;
  form->SetClose([&] { ++closes; });
  form->ShowData(tess::UpdData("1.0.0", "1.3.0", "https://example.com/get", "1.2.0"));
  game.Step();
  // A missing text component turns into "<no text>", so the check fails cleanly instead of reading
  // through null.
  EXPECT_NE(TextOf(form->VerText.Get() ? &form->VerText.Get()->gameObject() : nullptr).find("1.3.0"),
            std::string::npos);
  Click(game.Find("Canvas/NupdForm/Panel/UpdBtn"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/get"}));
  // Opening the address leaves the form up; only the close button runs the callback.
  EXPECT_EQ(closes, 0);
  Click(game.Find("Canvas/NupdForm/Panel/CloseBtn"));
  EXPECT_EQ(closes, 1);
}

TEST_F(NupdFormTest, TheForcedFormHasOnlyItsUpdateButton) {
  engine::GameObject* object = Open("FupdForm");
  auto* form = object ? object->GetComponent<tess::FupdForm>() : nullptr;
  ASSERT_NE(form, nullptr);
  // The button works before any record is set, so clicking it must be harmless.
  Click(game.Find("Canvas/FupdForm/Panel/UpdBtn"));  // no record yet: nothing to open
  EXPECT_TRUE(opened.empty());
  form->ShowData(tess::UpdData("2.0.0", "2.0.0", "https://example.com/get", "1.2.0"));
  Click(game.Find("Canvas/FupdForm/Panel/UpdBtn"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/get"}));
  EXPECT_EQ(game.Find("Canvas/FupdForm/Panel/CloseBtn"), nullptr);
  // Clicks outside the panel land on the dimmer, not on what lies behind the form.
  engine::ui::EventSystem::ClickAt({20, 20});
  game.Step();
  EXPECT_NE(game.Find("Canvas/FupdForm"), nullptr);
}

}  // namespace
