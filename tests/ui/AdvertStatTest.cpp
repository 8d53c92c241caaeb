// The rewarded-advert buttons of the shipped scene "main" and the usage statistics each sends:
// "AdClick" + n when pressed, "AdShow" + n after the advert was watched.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/RewardItem.h"
#include "engine/Prefs.h"
#include "flow/GameControl.h"
#include "flow/StageManager.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "services/CsjUnAdsHandler.h"
#include "services/FakeHandlers.h"
#include "ui/HubFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace hub_test {
namespace {

class AdvertStatTest : public HubFixture {
 protected:
  void SetUp() override {
    auto& conf = tess::ConfManager::Instance();
    conf.LoadStartup();
    conf.LoadStory(conf.GetConstInt("DefaultStartStory"));
    auto& vesk = tess::data::DataManager::Instance().VeskData();
    ASSERT_TRUE(
        vesk.Create(conf.GetConstInt("DefaultSaveIndex"), 1, conf.GetConstInt("DefaultStartBorn")));
    vesk.Save();  // a life to resume, so the game opens in it
    ResetGame();
    engine::Prefs::Instance().SetString(tess::CsjUnAdsHandler::kModeKey, "Reward");
    engine::Prefs::Instance().SetString("Time_t_freecoin", "yes");  // the free coins are due
    Space().SetFirst(1);                                            // the preface was read
    UseAssets(Overlay(
        {{"chnl.json",
          R"({"plat": 1, "chnl": 10002, "game": 10005, "stat": {"hdlr": "FakeStat", "name": "stat"},)"
          R"( "ads": {"hdlr": "CsjUnAdsHandler", "key": "desktop", "insert": "desktop-insert",)"
          R"( "reward": "desktop-reward"}})"}}));
    game().LoadScene("load");
    ASSERT_TRUE(RunToMain());
    game().StepFrames(5);
  }

  static std::vector<std::string> AdStats() {
    std::vector<std::string> lines;
    for (const auto& line : testing_support::FakeJournal::Lines()) {
      if (line.starts_with("stat Ad")) lines.push_back(line);
    }
    return lines;
  }
  static tess::VeskControl& View() { return *tess::StageManager::Instance()->VeskControl; }
  static engine::GameObject& StageButton(int i) {
    return *tess::StageManager::Instance()->PopupControl->ListControl->GetChild(
        static_cast<std::size_t>(i));
  }
  engine::GameObject& HubButton(int i) {
    return *Object(std::string(kPopup) + "/Box/Buttons").GetChild(static_cast<std::size_t>(i));
  }

 public:
  // The in-life reward, doubled by an advert.
  void DoubleTheReward() {
    auto& rewards = tess::ConfManager::Instance().RewardItems;
    rewards.clear();
    auto row = std::make_shared<tess::RewardItem>();
    row->id = 1;
    row->name = "RewardDesc";
    row->desc = "{0}";
    row->coin = 50;
    rewards[1] = row;
    View().Show();
    Click(*View().gameObject().FindChild("Reward"));
    ASSERT_TRUE(tess::StageManager::Instance()->PopupControl->IsShow());
    Click(StageButton(0));
  }
  // The score of a finished life reaching the hub, its experience doubled by an advert.
  void DoubleTheExperience() {
    ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(tess::GameView::Start, 40));
    ASSERT_TRUE(Visible(kPopup));
    Click(HubButton(0));
  }
  // The hub's free-coin button, once its wait is over.
  void TakeTheFreeCoins() {
    Click("Canvas/StartPanel/Space/FreeCoin");
    ASSERT_TRUE(Visible(kPopup));
    Click(HubButton(0));
  }
};

TEST_F(AdvertStatTest, EachAdvertButtonSendsItsOwnClickAndShowStatistics) {
  const struct {
    const char* button;
    void (AdvertStatTest::*press)();
    int n;
  } cases[] = {
      // The life's view first, then the hub it leaves for.
      {"double an in-life reward", &AdvertStatTest::DoubleTheReward, 3},
      {"double the experience of a life", &AdvertStatTest::DoubleTheExperience, 2},
      {"free coins on the hub", &AdvertStatTest::TakeTheFreeCoins, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    game().Step(1.0);  // an advert is loaded
    testing_support::FakeJournal::Clear();
    (this->*c.press)();
    game().Step(2.0);  // it plays and ends
    const std::string n = std::to_string(c.n);
    EXPECT_EQ(AdStats(),
              (std::vector<std::string>{"stat AdClick" + n + " 1", "stat AdShow" + n + " 1"}));
  }
}

}  // namespace
}  // namespace hub_test
