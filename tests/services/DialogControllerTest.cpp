/*
 * Answers the rate dialog and the plain dialog by calling their callbacks with a button index as
 * text, and records what follows. Each dialog lives on a named object reachable through Current(),
 * and an answer removes it, so a test shows a new one before the next answer. Opened addresses and
 * completion values go to two lists in the fixture.
 */
#include "services/DialogController.h"

#include "foundation/ToolTestEngine.h"
#include "platform/Browser.h"

#include <gtest/gtest.h>

namespace {

using tess::DialogController;

class DialogControllerTest : public ::testing::Test {
 protected:
  // The opener captures this, so TearDown removes it before the fixture goes.
  void SetUp() override {
    platform::Browser::ResetInstance();
    platform::Browser::Instance().SetOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override { platform::Browser::ResetInstance(); }

  testing_support::ToolTestEngine engine_;
  std::vector<std::string> opened_;
  std::vector<int> completions_;
  DialogController::OnPopupComplete Record() {
    return [this](int p) { completions_.push_back(p); };
  }
};

TEST_F(DialogControllerTest, RatePopUpAnswers) {
  // 0 and 2 open the review page without a completion, 3 completes with 0, and 1 or an unknown
  // text does neither. Each of these answers removes the dialog.
  const struct {
    const char* index;
    bool opensReview;
    std::vector<int> completions;
  } cases[] = {
      {"0", true, {}}, {"2", true, {}}, {"3", false, {0}}, {"1", false, {}}, {"x", false, {}},
  };
  for (const auto& c : cases) {
    opened_.clear();
    completions_.clear();
    DialogController::ShowPingLun("123456", Record());
    DialogController* controller = DialogController::Current();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->gameObject().name(), "IOSRateUsPopUp");
    controller->OnRatePopUpCallBack(c.index);
    EXPECT_EQ(opened_.size(), c.opensReview ? 1u : 0u) << c.index;
    if (c.opensReview) {
      EXPECT_EQ(opened_[0], "https://apps.apple.com/cn/app/id123456?action=write-review");
    }
    EXPECT_EQ(completions_, c.completions) << c.index;
    EXPECT_FALSE(DialogController::Current()) << c.index;  // its object is gone
  }
}

TEST_F(DialogControllerTest, ReviewHostIsASetting) {
  // Only the host is replaced; the path keeps its form, with 9 as the id.
  engine::Prefs::Instance().SetString(DialogController::kReviewHostKey, "store.example.org");
  DialogController::ShowPingLun("9", Record());
  DialogController::Current()->OnRatePopUpCallBack("0");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://store.example.org/cn/app/id9?action=write-review");
}

TEST_F(DialogControllerTest, DialogAnswersOneOnTheSecondButton) {
  DialogController::ShowDialog("确定退出？", "取消", "确定", Record());
  DialogController* first = DialogController::Current();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject().name(), "IOSDialogPopUp");
  // A second dialog replaces the first.
  DialogController::ShowDialog("again", "a", "b", Record());
  // The old pointer is compared as an address only, since its dialog has been replaced.
  EXPECT_NE(DialogController::Current(), first);
  EXPECT_EQ(engine::GameObject::Find("IOSDialogPopUp")->GetComponent<DialogController>(),
            DialogController::Current());
  // The first button completes nothing, so the list stays empty until 1 is sent.
  DialogController::Current()->OnDialogPopUpCallBack("0");
  EXPECT_TRUE(completions_.empty());
  DialogController::ShowDialog("m", "a", "b", Record());
  DialogController::Current()->OnDialogPopUpCallBack("1");
  EXPECT_EQ(completions_, std::vector<int>{1});
  EXPECT_FALSE(DialogController::Current());
}

}  // namespace
