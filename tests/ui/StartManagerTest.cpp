// The start panel: the preface of the first start, the hub, and the returned score.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"
#include "flow/GameControl.h"
#include "life/VeskData.h"
#include "platform/AdvertStandIn.h"
#include "services/ChnlControl.h"
#include "services/CsjUnAdsHandler.h"
#include "ui/HubFixture.h"
#include "ui/PrefacControl.h"
#include "ui/SoundControl.h"
#include "ui/StartManager.h"

namespace hub_test {
namespace {

using tess::ConfManager;
using tess::GameControl;
using tess::GameView;

// Adds what the popup tests share: reaching a popup button by its place in the row, counting the
// buttons on show, and choosing how the next advert ends. Popup rows stay clickable while the
// popup is open, so a test may press several in turn.
class StartManagerTest : public HubFixture {
 protected:
  // Popup rows share one name, so they are pressed as objects.
  engine::GameObject& PopupButton(int index) {
    // The index must name an existing row: the child is dereferenced at once, and a negative int
    // would turn into a huge size_t.
    return *Object(std::string(kPopup) + "/Box/Buttons").GetChild(static_cast<std::size_t>(index));
  }
  int PopupButtons() {
    int shown = 0;
    const auto& list = Object(std::string(kPopup) + "/Box/Buttons");
    // The list may hold rows that are switched off, so childCount() alone would count too many.
    // activeSelf() looks at the row's own flag and does not depend on the popup being open.
    for (std::size_t i = 0; i < list.childCount(); ++i) shown += list.GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
  void SetAdvert(platform::AdOutcome outcome) {
    auto* ads = dynamic_cast<tess::CsjUnAdsHandler*>(tess::ChnlControl::Instance()->Get("ads"));
    // A fatal assertion returns from this helper alone. The test that called it goes on, though it
    // is already marked as failed.
    ASSERT_NE(ads, nullptr);
    ads->sdk()->SetOutcome(outcome);
  }
};

TEST_F(StartManagerTest, TheFirstStartShowsThePrefaceEvenWithAScore) {
  StartGame(0);
  EXPECT_TRUE(Visible(kPrefac));
  EXPECT_FALSE(Visible(kSpace));
  const int exp = Space().Exp();
  // The score of 25 is accepted by ChangeView, yet the preface wins over the popup and the
  // experience read before must stay the same.
  ASSERT_TRUE(GameControl::Instance()->ChangeView(GameView::Start, 25));
  EXPECT_TRUE(Visible(kPrefac));
  EXPECT_FALSE(Visible(kPopup)) << "no score popup before the first life";
  EXPECT_EQ(Space().Exp(), exp);
}

TEST_F(StartManagerTest, PrefaceLinesRiseOneByOneThenItsButtonStartsTheFirstLife) {
  StartGame(0);
  auto* prefac = Object(kPrefac).GetComponent<tess::PrefacControl>();
  ASSERT_NE(prefac, nullptr);
  const auto& lines = ConfManager::Instance().PrefacInfos;
  const int n = static_cast<int>(lines.size());
  ASSERT_GE(n, 2);
  auto& panel = Object(std::string(kPrefac) + "/ShowPanel");
  // Taken before the panel is shown again, so that the position after the rise can be compared
  // with it at the end.
  const float home = panel.GetChild(0)->transform().localPosition().y;
  // The interval is changed first and the panel then hidden and shown, so that the sequence starts
  // afresh with the new value.
  prefac->InterTime = 0.5f;
  prefac->Hide();
  prefac->Show();
  auto shown = [&] {
    int count = 0;
    for (std::size_t i = 0; i < panel.childCount(); ++i) count += panel.GetChild(i)->activeSelf() ? 1 : 0;
    return count;
  };
  // This quarter second puts every check halfway between two ticks, where rounding of the time
  // cannot matter. With 3 lines they appear at 0.5, 1.0 and 1.5 s and the button at 2.0 s; the
  // loop checks at 0.25, 0.75, 1.25 and 1.75 s, and the button is looked for at 2.25 s.
  game().Step(0.25);
  // The bound is inclusive: round 0 expects no line yet, and round n expects all lines but still
  // no button.
  for (int k = 0; k <= n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(shown(), k) << "a line every InterTime";
    EXPECT_FALSE(Visible(std::string(kPrefac) + "/StartButton"));
    game().Step(0.5);
  }
  EXPECT_TRUE(Visible(std::string(kPrefac) + "/StartButton")) << "the button one InterTime after the last line";
  EXPECT_EQ(TextOf(std::string(kPrefac) + "/StartButton/Text"), tess::LanguageTool::Get("StartVesk"));
  // PrefacInfos holds language keys, not display texts, so the expected text goes through
  // LanguageTool.
  EXPECT_EQ(panel.GetChild(1)->GetComponent<engine::ui::Text>()->text(), tess::LanguageTool::Get(lines[1]));
  game().Step(2.0);
  EXPECT_FLOAT_EQ(panel.GetChild(0)->transform().localPosition().y, home) << "lines come to rest where laid out";

  Click(std::string(kPrefac) + "/StartButton");
  EXPECT_EQ(Space().First(), 1);
  EXPECT_TRUE(Visible("Canvas/StagePanel"));
  EXPECT_FALSE(Visible("Canvas/StartPanel"));
  auto& vesk = tess::data::DataManager::Instance().VeskData();
  EXPECT_TRUE(vesk.Exist(ConfManager::Instance().GetConstInt("DefaultSaveIndex")));
  EXPECT_EQ(vesk.Born(), ConfManager::Instance().GetConstInt("DefaultStartBorn"));
}

TEST_F(StartManagerTest, AStartWithoutScoreShowsTheHubAlone) {
  // Set before the start, so the hub has to pick the amount up when it is first shown.
  Space().SetCoin(37);
  StartGame(1);
  EXPECT_TRUE(Visible(kSpace));
  EXPECT_FALSE(Visible(kPrefac));
  EXPECT_FALSE(Visible(kPopup));
  EXPECT_EQ(TextOf(std::string(kSpace) + "/TopBar/Coin/Value"), "37");
  EXPECT_EQ(TextOf(std::string(kSpace) + "/TopBar/Level/Value"), std::to_string(Space().Level()));
  EXPECT_EQ(TextOf(std::string(kSpace) + "/StartButton/Text"), tess::LanguageTool::Get("PrepareVesk"));
  EXPECT_EQ(TextOf(std::string(kSpace) + "/Buttons/History/Text"), tess::LanguageTool::Get("HistoryDesc"));
  Look("hub");
}

TEST_F(StartManagerTest, TheReturnedScoreBecomesExperienceAndCoinsDoubledByAnAdvert) {
  StartGame(1);
  const int ratio = ConfManager::Instance().GetConstInt("ScoreCoinRatio");
  ASSERT_GT(ratio, 0);
  const int score = 3 * ratio - 5;  // coins are cut toward zero: 2 plainly, 5 with the advert
  struct Case {
    const char* name;
    std::vector<int> presses;  // popup buttons in order: 0 the advert, 1 the plain one
    platform::AdOutcome advert;
    int exp;
    int coins;
    const char* toast;
  };
  // Doubling comes before the division. With a ratio of 10 the score is 25: plainly 25 / 10 gives
  // 2 coins, with the advert 50 / 10 gives 5. Doubling the coins after the cut would give 4, so
  // the odd result tells the two orders apart.
  const Case cases[] = {
      {"plain", {1}, platform::AdOutcome::Reward, score, score / ratio, nullptr},
      {"advert", {0}, platform::AdOutcome::Reward, 2 * score, 2 * score / ratio, nullptr},
      {"advert not watched, then plain", {0, 1}, platform::AdOutcome::Close, score, score / ratio, "AdvertError2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetAdvert(c.advert);
    game().Step(1.0);  // an advert is loaded again after each one
    // The cases run in one game and their gains add up, so each case measures the difference from
    // its own starting values.
    const int exp = Space().Exp();
    const int coins = Space().Coin();
    ASSERT_TRUE(GameControl::Instance()->ChangeView(GameView::Start, score));
    ASSERT_TRUE(Visible(kPopup));
    const auto n = std::to_string(score);
    EXPECT_NE(TextOf(std::string(kPopup) + "/Box/Body/Scroll/Viewport/Content").find(n), std::string::npos);
    EXPECT_EQ(PopupButtons(), 2);
    if (c.presses.size() == 1 && c.presses[0] == 1) Look("hub-return");
    for (const int press : c.presses) {
      Click(PopupButton(press));
      game().Step(2.0);  // the advert plays
      // Checked between the two presses of the last case: the refused advert must leave both the
      // popup and the score in place, or the plain button would have nothing left to pay out.
      if (c.toast != nullptr && press == 0) {
        EXPECT_EQ(Toast(), tess::LanguageTool::Get(c.toast));
        EXPECT_TRUE(Visible(kPopup)) << "the popup stays for the plain button";
        EXPECT_EQ(Space().Exp(), exp) << "nothing for an advert not watched";
      }
    }
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_EQ(Space().Exp() - exp, c.exp);
    EXPECT_EQ(Space().Coin() - coins, c.coins);
    // The coin label must follow the payout without the hub being opened again.
    EXPECT_EQ(TextOf(std::string(kSpace) + "/TopBar/Coin/Value"), std::to_string(Space().Coin()));
  }
}

TEST_F(StartManagerTest, WithoutAReadyAdvertTheDoubleButtonOnlySaysSo) {
  // Stored before the start, so the mode is in place for the whole run. The assertion on
  // CanReward() below makes sure that the test really begins without an advert.
  engine::Prefs::Instance().SetString(tess::CsjUnAdsHandler::kModeKey, "nofill");
  StartGame(1);
  game().Step(1.0);
  ASSERT_FALSE(tess::ChnlControl::Instance()->CanReward());
  const int exp = Space().Exp();
  ASSERT_TRUE(GameControl::Instance()->ChangeView(GameView::Start, 40));
  Click(PopupButton(0));
  EXPECT_EQ(Toast(), tess::LanguageTool::Get("AdvertError1"));
  EXPECT_TRUE(Visible(kPopup));
  EXPECT_EQ(Space().Exp(), exp);
  Click(PopupButton(1));
  // The full 40 still arrives, which shows that the failed press on the advert button did not use
  // the score up.
  EXPECT_EQ(Space().Exp(), exp + 40);
}

TEST_F(StartManagerTest, EnoughExperienceRaisesTheGuestLevelWithATip) {
  StartGame(1);
  const int level = Space().Level();
  // Leaves exactly 10 to go, and the score is 10, so the sum lands on up_exp itself. With an
  // up_exp of 100 this is 90 + 10 = 100: reaching the limit is enough, passing it is not needed.
  Space().SetExp(Space().LevelConf()->up_exp - 10);
  ASSERT_TRUE(GameControl::Instance()->ChangeView(GameView::Start, 10));
  Click(PopupButton(1));
  EXPECT_EQ(Space().Level(), level + 1);
  // Looks for the number alone, so the wording of the tip may change freely.
  EXPECT_NE(Toast().find(std::to_string(level + 1)), std::string::npos) << Toast();
  EXPECT_EQ(TextOf(std::string(kSpace) + "/TopBar/Level/Value"), std::to_string(level + 1));
}

TEST_F(StartManagerTest, FunctionsNotOpenAnswerWithOneButtonThatCloses) {
  StartGame(1);
  const auto form = ConfManager::Instance().GetForm("FuncNotOpen");
  ASSERT_TRUE(form);
  // The three buttons share one form. Going round in one game also shows that the popup opens
  // properly again after it was closed.
  for (const char* button : {"Color", "Redeem", "Signin"}) {
    SCOPED_TRACE(button);
    Click(std::string(kSpace) + "/Buttons/" + button);
    ASSERT_TRUE(Visible(kPopup));
    EXPECT_EQ(TextOf(std::string(kPopup) + "/Box/Title"), tess::LanguageTool::Get(form->title));
    EXPECT_EQ(PopupButtons(), 1);
    Click(PopupButton(0));
    EXPECT_FALSE(Visible(kPopup));
  }
}

TEST_F(StartManagerTest, WithoutItsTemplateAFunctionNotOpenShowsNoBlankPopup) {
  // The start-up popup table without its "FuncNotOpen" row.
  std::ifstream in(std::filesystem::path(TESS_ASSET_DIR) / "Config/form_info.json");
  std::string table, line;
  while (std::getline(in, line)) {
    // Filters whole lines, so it relies on the row having a line of its own in the table and on
    // the rest still being valid JSON without it.
    if (line.find("\"FuncNotOpen\"") == std::string::npos) table += line + "\n";
  }
  // The changed table has to be in place before StartGame, which reads the configuration.
  UseAssets(Overlay({{"Config/form_info.json", table}}, {"Config/form_info.json"}));
  StartGame(1);
  Click(std::string(kSpace) + "/Buttons/Color");
  EXPECT_FALSE(Visible(kPopup));
  EXPECT_TRUE(Logged("FuncNotOpen"));
}

TEST_F(StartManagerTest, TheVersionButtonOpensTheVersionPanel) {
  StartGame(1);
  // The button lies under kSpace but the panel under kStart, so closing the panel leaves the hub
  // as it was.
  const std::string panel = std::string(kStart) + "/ShowPanel/Version";
  Click(std::string(kSpace) + "/Buttons/Version");
  ASSERT_TRUE(Visible(panel));
  EXPECT_EQ(TextOf(panel + "/Box/Title"), tess::LanguageTool::Get("VersionTitle"));
  Look("hub-version");
  Click(panel + "/Box/Close");
  EXPECT_FALSE(Visible(panel));
  EXPECT_TRUE(Visible(kSpace));
}

TEST_F(StartManagerTest, SoundSwitchesFlipAndAreKept) {
  StartGame(1);
  auto* sound = tess::SoundControl::Instance();
  ASSERT_NE(sound, nullptr);
  struct Switch {
    const char* button;
    // A pointer to the getter lets both switches run through the same checks.
    bool (tess::SoundControl::*flag)() const;
  };
  for (const auto& s : {Switch{"Music", &tess::SoundControl::CanMusic}, Switch{"Effect", &tess::SoundControl::CanEffct}}) {
    SCOPED_TRACE(s.button);
    const std::string path = std::string(kSpace) + "/" + s.button;
    // Two presses cover both directions whatever the state at the start, and leave the switch as
    // it was found.
    for (int press = 0; press < 2; ++press) {
      const bool before = (sound->*s.flag)();
      EXPECT_EQ(Visible(path + "/On"), before);
      EXPECT_EQ(Visible(path + "/Off"), !before);
      Click(path);
      EXPECT_EQ((sound->*s.flag)(), !before);
      EXPECT_EQ(Visible(path + "/On"), !before);
      EXPECT_EQ(Visible(path + "/Off"), before);
    }
  }
}

}  // namespace
}  // namespace hub_test
