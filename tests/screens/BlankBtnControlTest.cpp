// The hub's free-coin button: a stored wait that goes on across restarts, then a rewarded advert
// that pays coins and starts the wait again. Also the hub's buttons that open the account panels.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "foundation/PlaceholderText.h"
#include "platform/AdvertStandIn.h"
#include "screens/BlankBtnControl.h"
#include "services/ChnlControl.h"
#include "services/CsjUnAdsHandler.h"
#include "ui/FormControl.h"
#include "ui/HubFixture.h"

namespace hub_test {
namespace {

using tess::LanguageTool;

constexpr std::string_view kButton = "Canvas/StartPanel/Space/FreeCoin";

// Drives the button in game time, so long waits cost only frames. The wait lives in Prefs:
// Time_freecoin holds the seconds left and Time_t_freecoin is "yes" once it has run out. Tests
// that need a certain wait write these keys first and then start the game, which picks them up.
class BlankBtnControlTest : public HubFixture {
 protected:
  tess::BlankBtnControl& Button() { return *Object(kButton).GetComponent<tess::BlankBtnControl>(); }
  std::string Shown() { return TextOf(std::string(kButton) + "/Text"); }
  static int Wait() { return tess::ConfManager::Instance().GetConstInt("TimeAddCoin"); }
  static void StoreOver() { engine::Prefs::Instance().SetString("Time_t_freecoin", "yes"); }
  // Ten frames of 0.1 s make a second. The cast drops any remainder: Seconds(3.5) runs 35 frames,
  // and Seconds(2.05) runs 20, which is 2.0 s.
  void Seconds(double seconds) { game().StepFrames(static_cast<int>(seconds * 10), 0.1); }
  // Needs a started game, because the handler is looked up among its services. The assertion
  // returns from this helper only, so the calling test goes on after a failure.
  void SetAdvert(platform::AdOutcome outcome) {
    auto* ads = dynamic_cast<tess::CsjUnAdsHandler*>(tess::ChnlControl::Instance()->Get("ads"));
    ASSERT_NE(ads, nullptr);
    ads->sdk()->SetOutcome(outcome);
  }
  // Counts the active buttons only, since the popup's layout can hold more than one offer uses.
  int PopupButtons() {
    int shown = 0;
    const auto& list = Object(std::string(kPopup) + "/Box/Buttons");
    for (std::size_t i = 0; i < list.childCount(); ++i) shown += list.GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
  engine::GameObject& PopupButton(int i) { return *Object(std::string(kPopup) + "/Box/Buttons").GetChild(i); }
};

TEST_F(BlankBtnControlTest, AFreshAccountWaitsAndThePressOnlySaysSo) {
  StartGame(1);
  game().Step();
  ASSERT_GT(Wait(), 0);
  EXPECT_EQ(Shown(), tess::CountDownManage::TimeText(Wait()));
  Click(kButton);
  EXPECT_EQ(Toast(), LanguageTool::Get("TimeNotUp"));
  EXPECT_FALSE(Visible(kPopup));
  Look("hub_free_coin");
}

TEST_F(BlankBtnControlTest, TheWaitGoesOnFromItsLastSecondAfterARestartAndThenOffersCoins) {
  StartGame(1);
  game().Step();
  Seconds(3.5);
  // After 3.5 s the stored value has dropped by 3, as only whole seconds are written. The half
  // second is lost in the restart, so the label resumes at Wait() - 3.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Time_freecoin"), Wait() - 3);
  engine::Prefs::ResetInstance();  // the app is killed: only what was stored is left
  ResetGame();
  StartGame(1);
  game().Step();
  EXPECT_EQ(Shown(), tess::CountDownManage::TimeText(Wait() - 3));
  Seconds(1.05);
  EXPECT_EQ(Shown(), tess::CountDownManage::TimeText(Wait() - 4));

  // Two seconds are stored in place of the long wait, so the end is reached in 20 frames. The new
  // game has to start after this write to read it.
  engine::Prefs::Instance().SetInt("Time_freecoin", 2);
  ResetGame();
  StartGame(1);
  game().Step();
  Seconds(2.05);
  EXPECT_EQ(Shown(), LanguageTool::Get("CoinDesc"));
  EXPECT_TRUE(Button().timeManage->GetOver());
  // One more restart after the end: the button must still offer coins instead of beginning a new
  // wait.
  ResetGame();
  StartGame(1);
  game().Step();
  EXPECT_EQ(Shown(), LanguageTool::Get("CoinDesc")) << "a wait that ran out stays out";
}

TEST_F(BlankBtnControlTest, TheWaitPausesWhileTheHubIsHiddenAndGoesOnWhenItComesBack) {
  StartGame(1);
  game().Step();
  Seconds(2.05);
  Object(kSpace).SetActive(false);  // a life is being played
  Seconds(5);
  Object(kSpace).SetActive(true);
  game().Step();
  Seconds(1.0);
  // Two seconds before and one after the break make 3. Had the five hidden seconds counted, the
  // label would be at Wait() - 8.
  EXPECT_EQ(Shown(), tess::CountDownManage::TimeText(Wait() - 3));
}

// Follows the whole payment: offer, advert, coins, toast, hub label and new wait.
TEST_F(BlankBtnControlTest, AWatchedAdvertPaysAndStartsTheWaitAgain) {
  StoreOver();
  StartGame(1);
  game().Step(1.0);  // the advert loads
  SetAdvert(platform::AdOutcome::Reward);
  // Read before the press, so the payment is measured as a difference and does not depend on the
  // starting balance.
  const int coins = Space().Coin();
  Click(kButton);
  ASSERT_TRUE(Visible(kPopup));
  const auto& conf = tess::ConfManager::Instance();
  const auto form = conf.GetForm("TimeAddCoin");
  EXPECT_EQ(TextOf(std::string(kPopup) + "/Box/Body/Scroll/Viewport/Content"),
            tess::PlaceholderText::Format(LanguageTool::Get(form->content), conf.GetConstInt("TimeCoinMin"),
                                          conf.GetConstInt("TimeCoinMax")));
  EXPECT_EQ(PopupButtons(), 2);
  Look("hub_free_coin_popup");
  Click(PopupButton(0));
  game().Step(2.0);  // the advert plays
  const int paid = Space().Coin() - coins;
  EXPECT_GE(paid, conf.GetConstInt("TimeCoinMin"));
  // The upper bound is exclusive, hence LT here and GE for the minimum.
  EXPECT_LT(paid, conf.GetConstInt("TimeCoinMax"));
  // The toast must name the amount really added, so it is built from the measured difference.
  EXPECT_EQ(Toast(), tess::PlaceholderText::Format(LanguageTool::Get("CoinAddNote"), paid));
  EXPECT_FALSE(Visible(kPopup));
  EXPECT_EQ(TextOf(std::string(kSpace) + "/TopBar/Coin/Value"), std::to_string(Space().Coin()));
  // Paying clears the finished state, and the label is back at the full wait.
  EXPECT_FALSE(Button().timeManage->GetOver());
  EXPECT_EQ(Shown(), tess::CountDownManage::TimeText(Wait()));
}

TEST_F(BlankBtnControlTest, AnAdvertNotWatchedOrMissingPaysNothing) {
  struct Case {
    const char* mode;
    platform::AdOutcome outcome;
    const char* toast;
  };
  // Two different failures: an advert that plays but is closed early, and one that never becomes
  // available. The second is set through the stored mode, so its outcome field is not used.
  for (const Case& c : {Case{"", platform::AdOutcome::Close, "AdvertError2"}, Case{"nofill", platform::AdOutcome::NoFill, "AdvertError1"}}) {
    SCOPED_TRACE(c.toast);
    // The mode and the finished wait are stored before the game is rebuilt, so the new game starts
    // from both.
    engine::Prefs::Instance().SetString(tess::CsjUnAdsHandler::kModeKey, c.mode);
    StoreOver();
    ResetGame();
    StartGame(1);
    game().Step(1.0);
    if (std::string(c.mode).empty()) SetAdvert(c.outcome);
    const int coins = Space().Coin();
    Click(kButton);
    Click(PopupButton(0));
    if (std::string(c.mode).empty()) game().Step(2.0);  // the advert plays and is closed early
    EXPECT_EQ(Toast(), LanguageTool::Get(c.toast));
    EXPECT_TRUE(Visible(kPopup)) << "the offer stays";
    EXPECT_EQ(Space().Coin(), coins);
    // The wait stays finished, so the player can try the advert again at once.
    EXPECT_TRUE(Button().timeManage->GetOver());
  }
}

TEST_F(BlankBtnControlTest, ThePaymentRunsFromTheLeastUpToButNotTheMost) {
  StoreOver();
  StartGame(1);
  // Calls the advert's callback directly with the range 10 to 20. The amount varies, so it is
  // drawn 40 times: if all values were equally likely and 20 were wrongly included, about 98 in
  // 100 runs would catch it.
  for (int i = 0; i < 40; ++i) {
    const int coins = Space().Coin();
    Button().OnAdvertBack(tess::AdvertCode::Reward, 10, 20);
    const int paid = Space().Coin() - coins;
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 19);
  }
}

TEST_F(BlankBtnControlTest, TheHubButtonsOpenTheAccountPanels) {
  StartGame(1);
  for (const char* name : {"Account", "History", "Rank", "Contact"}) {
    SCOPED_TRACE(name);
    Click(std::string(kSpace) + "/Buttons/" + name);
    auto* panel = Object(std::string("Canvas/StartPanel/ShowPanel/") + name).GetComponent<tess::FormControl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShow());
    // The name is a const char*, so it is wrapped in a string to compare the text and not the
    // pointers.
    if (std::string(name) == "Rank") Look("hub_rank");
    if (std::string(name) == "Contact") {
      Click(std::string("Canvas/StartPanel/ShowPanel/Contact/Box/QQBtn"));
      EXPECT_TRUE(Visible(kPopup)) << "the hub's own popup offers the copy";
      Click(PopupButton(0));
      EXPECT_EQ(Toast(), LanguageTool::Get("CopySuccess"));
    }
    // Each panel is closed before the next button is pressed, so every pass starts from the bare
    // hub.
    panel->Close();
  }
}

}  // namespace
}  // namespace hub_test
