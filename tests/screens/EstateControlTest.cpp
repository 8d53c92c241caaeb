// The estates: the owned list with income and upgrades, the build list, the ruler's prices.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "life/DescribeTool.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::data::MasterPropType;

// Tests the estate panel with its two sub-panels: "Now" lists what the master owns, "New" what can
// be built. A test opens the panel from the main view, switches with the Add and Close buttons,
// and confirms a build or an upgrade in the shared popup. Confirming takes the price, raises the
// level in the master's estates and redraws the affected row. The tests then compare the rows with
// the master's data, for everyday prices, a ruler's prices and income with a buff.
int P(MasterPropType p) { return static_cast<int>(p); }
std::string T(const std::string& key) { return LanguageTool::Get(key); }

// Estate 1, the farm, needs nothing; the others need abilities a new master lacks.
constexpr int kFarm = 1;

class EstateControlTest : public ScreenFixture {
 protected:
  // The 10000 covers the dearest run, the ruler's build and upgrade: 2400 + 4800 = 7200.
  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().birth = vesk.Year() - 18;  // estates open at 18
    vesk.Master().UpdProp(P(MasterPropType::Money), 10000);
  }
  engine::GameObject& Panel() { return Stage("ShowPanel/Estate"); }
  // Takes "Now" or "New", the prefix shared by the two sub-panels' node names.
  tess::ListControl& List(const std::string& which) {
    return *Panel().FindChild(which + "Panel/List/Viewport/Content")->GetComponent<tess::ListControl>();
  }
  int Shown(const std::string& which) {
    int shown = 0;
    for (int i = 0; i < List(which).ChildCount(); ++i) shown += List(which).GetChild(i)->activeSelf() ? 1 : 0;
    return shown;
  }
  engine::GameObject& Row(const std::string& which, int i) { return *List(which).GetChild(i); }
  // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
  void OpenPanel() {
    Click(Stage("Vesk/Funcs/Func7"));
    ASSERT_TRUE(Panel().activeSelf());
  }
  static int Money() { return Vesk().Master().GetProp(MasterPropType::Money); }
  // Looks for the text anywhere inside a note, so a note may carry more than the formatted
  // sentence.
  static bool Noted(const std::string& text) {
    for (const auto& note : Vesk().Record().notes) {
      if (note.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(EstateControlTest, BuildingPaysLeavesTheBuildListAndShowsInTheOwnedList) {
  OpenPanel();
  EXPECT_FALSE(Logged("layout Panel/")) << "the estate layout binds cleanly";
  EXPECT_EQ(TextAt(Panel(), "NowPanel/Title"), T("EstateTitle"));
  EXPECT_EQ(Shown("Now"), 0) << "nothing owned yet";
  Look("estate_empty");
  Click(*Panel().FindChild("NowPanel/Add"));
  ASSERT_TRUE(Panel().FindChild("NewPanel")->activeSelf());
  EXPECT_FALSE(Panel().FindChild("NowPanel")->activeSelf());
  ASSERT_EQ(Shown("New"), 1) << "only the farm's limits hold";
  EXPECT_EQ(TextAt(Row("New", 0), "Name"), T("EstateItem_1_Name"));
  EXPECT_FALSE(Row("New", 0).FindChild("Count")->activeSelf());
  // Key 2 is money: the 800 shown here is the amount that is taken after the confirmation.
  EXPECT_EQ(TextAt(Row("New", 0), "Cost"), tess::data::DescribeTool::GetCostDesc({{2, 800}}));
  Look("estate_new");

  Click(Row("New", 0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_NE(Popup().ContentText->text().find(tess::data::DescribeTool::GetCostDesc({{2, 800}})), std::string::npos);
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Money(), 10000 - 800);
  EXPECT_EQ(Vesk().Master().estates.at(kFarm), 1);
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
  EXPECT_TRUE(Noted(tess::data::LifeConf::Format(T("BuildEstateNote"), {T("EstateItem_1_Name")})));
  EXPECT_FALSE(Row("New", 0).activeSelf()) << "built: gone from the build list at once";
  EXPECT_TRUE(Panel().FindChild("NewPanel")->activeSelf()) << "the panel stays on the build list";

  // The owned list was empty when it was last seen, so the one row expected next shows that going
  // back draws the new estate.
  Click(*Panel().FindChild("NewPanel/Close"));
  ASSERT_TRUE(Panel().FindChild("NowPanel")->activeSelf());
  ASSERT_EQ(Shown("Now"), 1);
  EXPECT_EQ(TextAt(Row("Now", 0), "Count"), T("LevelDesc") + ": 1");
  EXPECT_FALSE(Row("Now", 0).FindChild("Cost")->activeSelf());

  // With the farm built and the other estates' limits unmet, nothing is left to build, so Add
  // gives a toast and the owned list stays.
  Click(*Panel().FindChild("NowPanel/Add"));
  EXPECT_EQ(LastToast(), T("EstateAlreadyFull"));
  EXPECT_TRUE(Panel().FindChild("NowPanel")->activeSelf());
}

TEST_F(EstateControlTest, ABuildThatCannotBePaidKeepsThePopup) {
  // The farm's limits still hold, so it is listed and its popup opens; the 800 is only refused on
  // confirmation.
  Vesk().Master().UpdProp(P(MasterPropType::Money), 100);
  OpenPanel();
  Click(*Panel().FindChild("NowPanel/Add"));
  Click(Row("New", 0));
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Money(), 100);
  EXPECT_TRUE(Vesk().Master().estates.empty());
}

TEST_F(EstateControlTest, UpgradingRaisesTheLevelAndTheTopLevelOffersNoUpgrade) {
  // One below the top level, so a single upgrade reaches it. The prices in these tests fit 800
  // times the level reached, here 800 x 5 = 4000.
  Vesk().Master().UpdEstate(kFarm, 4);
  OpenPanel();
  Click(Row("Now", 0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(Popup().TitleText->text(), T("EstateItem_1_Name"));
  EXPECT_EQ(Popup().ContentText->text(),
            Vesk().Master().EstateDesc(*tess::ConfManager::Instance().EstateItems.at(kFarm)));
  ASSERT_EQ(Popup().ButtonCount(), 1);
  Look("estate_upgrade");
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Money(), 10000 - 4000);
  EXPECT_EQ(Vesk().Master().estates.at(kFarm), 5);
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
  EXPECT_TRUE(Noted(tess::data::LifeConf::Format(T("UpgradeEstateNote"), {T("EstateItem_1_Name")})));
  EXPECT_EQ(TextAt(Row("Now", 0), "Count"), T("LevelDesc") + ": 5") << "the row is redrawn in place";

  // A row at the top level still opens its popup; it just has no button.
  Click(Row("Now", 0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(Popup().ButtonCount(), 0) << "the top level has nothing to upgrade to";
}

TEST_F(EstateControlTest, ARulerSeesTheEverydayPriceOnTheRowAndPaysTheRulersPrice) {
  Vesk().Master().UpdProp(P(MasterPropType::Sign), 503);
  // The ruler's prices depend on this, so the test stops here if the sign does not make the master
  // a leader.
  ASSERT_TRUE(Vesk().Master().IsLeader());
  OpenPanel();
  Click(*Panel().FindChild("NowPanel/Add"));
  EXPECT_EQ(TextAt(Row("New", 0), "Cost"), tess::data::DescribeTool::GetCostDesc({{2, 800}}));
  Click(Row("New", 0));
  // Three times the everyday price: 3 x 800 = 2400.
  EXPECT_NE(Popup().ContentText->text().find(tess::data::DescribeTool::GetCostDesc({{2, 2400}})), std::string::npos);
  ClickPopupButton(0);
  EXPECT_EQ(Money(), 10000 - 2400);

  Click(*Panel().FindChild("NewPanel/Close"));
  Click(Row("Now", 0));
  ClickPopupButton(0);
  // The upgrade goes from level 1 to 2, so 3 x 800 x 2 = 4800, and 2800 is left.
  EXPECT_EQ(Money(), 10000 - 2400 - 4800) << "the ruler's upgrade price";
}

TEST_F(EstateControlTest, TheIncomeOnAnOwnedRowCountsTheEstateBuffs) {
  auto& master = Vesk().Master();
  master.UpdEstate(kFarm, 1);
  // Set before the panel opens, so the first drawing of the row already counts it.
  master.memorys.insert(2004);  // all estates +5 %
  OpenPanel();
  const auto income = master.EstateGain(kFarm);
  // 5 % on 60 makes 63. The check guards the next one, which takes its expected text from the same
  // income and would also pass if the buff were ignored.
  ASSERT_GT(income.at(2), 60) << "60 a year without the buff";
  EXPECT_EQ(TextAt(Row("Now", 0), "Point"), T("GainDesc") + ": " + tess::data::DescribeTool::GetGainDesc(income));
}

}  // namespace
}  // namespace flow_test
