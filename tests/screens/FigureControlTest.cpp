// The figures panel: men, women and followers met in this life, and what the master does with them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "config/FigureItem.h"
#include "config/FigureOprt.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/FigureTool.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RelatType.h"
#include "screens/FigureControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::LanguageTool;
using tess::data::MasterPropType;

constexpr int kScholar = 90001;  // a man, won over with Study2 of 30
constexpr int kSoldier = 90002;  // a man
constexpr int kLady = 90101;     // a woman: wife with Repute 100, concubine with Money 500
constexpr int kFollower = 90003;

// Every test begins with the panel already open on the men's tab. PrepareLife fills the master's
// figures and lowers, and SetUp then opens the panel, so row 0 of the men is kScholar and row 1 is
// kSoldier. Tests press popup buttons by label and then read the master's props, the toast and the
// row texts to see what an operation did.
class FigureControlTest : public ScreenFixture {
 protected:
  // The figures are cleared first, so the counts the tests expect come only from the ids set here.
  // UpdProp sets a value and does not add to it: a test that writes 299 reads 299 back. Energy and
  // Money start high enough for the operations pressed below, while Repute at 0 leaves the wife's
  // condition of 100 unmet until a test raises it.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& master = vesk.Master();
    master.figures.clear();
    master.figures[kScholar] = 30;
    master.figures[kLady] = 20;
    // Zero points still count as met: he is listed, but cannot be won over yet.
    master.figures[kSoldier] = 0;
    master.lowers.insert(kFollower);
    master.UpdProp(static_cast<int>(MasterPropType::Energy), 100);
    master.UpdProp(static_cast<int>(MasterPropType::Money), 10000);
    master.UpdProp(static_cast<int>(MasterPropType::Repute), 0);
  }
  // The base SetUp must run first, because View() and the stage come from it. The panel is shown
  // after one step. If it is not, the ASSERT fails here and gtest skips the test body.
  void SetUp() override {
    ScreenFixture::SetUp();
    View().OnFigureClick();
    game().Step();
    ASSERT_TRUE(Panel().IsShow());
  }

  tess::FigureControl& Panel() { return *Stage("ShowPanel/Figure").GetComponent<tess::FigureControl>(); }
  static std::shared_ptr<const tess::FigureItem> Figure(int id) { return ConfManager::Instance().FigureItem1s.at(id); }
  static std::string Name(int id) { return tess::data::FigureTool::Name(*Figure(id)); }
  static int Prop(MasterPropType prop) { return Vesk().Master().GetProp(prop); }
  // Counts active rows only, since a row that is no longer needed is hidden and stays a child of
  // the list.
  static int Shown(const tess::ListControl& list) {
    int count = 0;
    for (int i = 0; i < list.ChildCount(); ++i) count += list.GetChild(i)->activeSelf() ? 1 : 0;
    return count;
  }
  // The index counts hidden rows too, so a row keeps its number after one above it is hidden.
  engine::GameObject& Row(const tess::ListControl& list, int i) { return *list.GetChild(i); }
  // The popup's buttons by label; -1 when it has none with that label.
  int PopupButton(const std::string& label) {
    // The label is a language key, so it is translated before it is compared with the button's
    // text. Hidden buttons are passed over even when their text matches.
    const auto& buttons = *Popup().ListControl;
    for (int i = 0; i < buttons.ChildCount(); ++i) {
      if (buttons.GetChild(i)->activeSelf() && TextAt(*buttons.GetChild(i), "Text") == LanguageTool::Get(label))
        return i;
    }
    return -1;
  }
  int ShownButtons() { return Shown(*Popup().ListControl); }
  // A failed ASSERT leaves only this helper, and the calling test goes on. It still keeps -1 from
  // reaching ClickPopupButton.
  void Press(const std::string& label) {
    const int i = PopupButton(label);
    ASSERT_GE(i, 0) << "no button " << label;
    ClickPopupButton(i);
  }
};

TEST_F(FigureControlTest, TheTabsListTheMetMenWomenAndFollowers) {
  // No tab has been clicked yet, so this is the tab the panel opens on.
  const auto& men = *Panel().MaleList;
  EXPECT_TRUE(Panel().MalePanel->activeSelf());
  EXPECT_FALSE(Panel().FemalePanel->activeSelf());
  ASSERT_EQ(Shown(men), 2);
  EXPECT_EQ(TextAt(Row(men, 0), "Name"), Name(kScholar) + "(" + std::to_string(tess::data::FigureTool::Age(*Figure(kScholar))) + ")");
  // rfind with position 0 finds a match only at the start, so this asks whether the text begins
  // with the label. The value after it is left open.
  EXPECT_EQ(TextAt(Row(men, 0), "Count").rfind(LanguageTool::Get("VictDesc") + ": ", 0), 0u);
  EXPECT_EQ(TextAt(Row(men, 0), "Cost"), LanguageTool::Get("RelatDesc") + ": 30");
  EXPECT_EQ(TextAt(Row(men, 1), "Name").rfind(Name(kSoldier), 0), 0u) << "map order";
  EXPECT_EQ(Panel().MaleText->color(), Panel().ChooseColor);
  Look("figure_men");

  Click(Stage("ShowPanel/Figure/Box/Tabs/Female"));
  const auto& women = *Panel().FemaleList;
  EXPECT_FALSE(Panel().MalePanel->activeSelf());
  ASSERT_EQ(Shown(women), 1);
  EXPECT_EQ(TextAt(Row(women, 0), "Count"),
            LanguageTool::Get("FaceDesc") + ": " + tess::data::FigureTool::Face(*Figure(kLady)));
  EXPECT_EQ(Panel().MaleText->color(), Panel().NormalColor);
  EXPECT_EQ(Panel().FemaleText->color(), Panel().ChooseColor);
  Look("figure_women");

  Click(Stage("ShowPanel/Figure/Box/Tabs/Lower"));
  const auto& lowers = *Panel().LowerList;
  ASSERT_EQ(Shown(lowers), 1);
  EXPECT_EQ(TextAt(Row(lowers, 0), "Name"), Name(kFollower));
  // A follower's row shows an age, the current year less the birth year, where a man's row has
  // VictDesc.
  EXPECT_EQ(TextAt(Row(lowers, 0), "Count"),
            LanguageTool::Get("AgeDesc") + ": " + std::to_string(Vesk().Year() - Figure(kFollower)->birth));
  EXPECT_FALSE(Row(lowers, 0).FindChild("Cost")->activeSelf());
  Look("figure_lowers");
  Click(Row(lowers, 0));
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(ShownButtons(), 0) << "a follower has nothing to do";
}

// The copy has a sex of 2 and still lands in the men's list, which grows from 2 to 3, while the
// women's stays at 1. The split therefore asks whether a figure is a woman and puts everyone else
// with the men.
TEST_F(FigureControlTest, AFigureOfAnotherSexIsListedAmongTheMen) {
  auto odd = std::make_shared<tess::FigureItem>(*Figure(kSoldier));
  odd->id = 99999;
  odd->sex = 2;
  ConfManager::Instance().FigureItem1s[odd->id] = odd;
  Vesk().Master().figures[odd->id] = 0;
  // The lists were drawn in SetUp, before this figure existed, so each one is drawn again by hand.
  Panel().ShowMaleData();
  EXPECT_EQ(Shown(*Panel().MaleList), 3);
  Panel().ShowFemaleData();
  EXPECT_EQ(Shown(*Panel().FemaleList), 1);
}

// Row 1 is kSoldier with 0 points. A talk costs 10 energy and adds points; the gain is only
// required to be above zero, so the row is compared with the points read back afterwards. Row 0
// must still show 30, which proves that the refill touched the right row.
TEST_F(FigureControlTest, ATalkPaysAndRefillsTheRowInPlace) {
  const auto& men = *Panel().MaleList;
  Click(Row(men, 1));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(PopupButton("FigureOprt_2_Name"), -1) << "relation points too low to win him over";
  EXPECT_EQ(PopupButton("FigureOprt_3_Name"), -1) << "no marriage with a man";
  const int energy = Prop(MasterPropType::Energy);
  Look("figure_popup");
  Press("FigureOprt_1_Name");
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - 10);
  const int points = Vesk().Master().figures.at(kSoldier);
  EXPECT_GT(points, 0);
  EXPECT_EQ(TextAt(Row(men, 1), "Cost"), LanguageTool::Get("RelatDesc") + ": " + std::to_string(points));
  EXPECT_TRUE(Row(men, 0).activeSelf());
  EXPECT_EQ(TextAt(Row(men, 0), "Cost"), LanguageTool::Get("RelatDesc") + ": 30");
}

TEST_F(FigureControlTest, WinningAManOverNeedsHisConditionAndMakesHimAFollower) {
  const auto& men = *Panel().MaleList;
  Click(Row(men, 0));
  const int energy = Prop(MasterPropType::Energy);
  const int money = Prop(MasterPropType::Money);
  Press("FigureOprt_2_Name");
  EXPECT_EQ(LastToast(), LanguageTool::Get("LimitNotSatisfy"));
  EXPECT_EQ(Prop(MasterPropType::Energy), energy);
  EXPECT_EQ(Prop(MasterPropType::Money), money);
  // The refusal leaves the popup open, so the second press below needs no new click on the row.
  EXPECT_TRUE(Popup().IsShow());

  // Exactly 30 is enough: the condition is met at its limit. The same button then takes 20 energy
  // and 200 money.
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Study2), 30);
  Press("FigureOprt_2_Name");
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - 20);
  EXPECT_EQ(Prop(MasterPropType::Money), money - 200);
  EXPECT_TRUE(Vesk().Master().lowers.contains(kScholar));
  EXPECT_FALSE(Vesk().Master().figures.contains(kScholar));
  // His row is hidden in place and kSoldier stays at index 1.
  EXPECT_FALSE(Row(men, 0).activeSelf());
  EXPECT_TRUE(Row(men, 1).activeSelf());
  Click(Stage("ShowPanel/Figure/Box/Tabs/Lower"));
  // The two are kFollower from PrepareLife and the man just won over.
  EXPECT_EQ(Shown(*Panel().LowerList), 2);
}

// The first press comes with Repute at 0 and is refused with Money unchanged. With Repute at 100
// the same popup goes through, takes 500, removes her from the figures and sets HasWife to 1.
TEST_F(FigureControlTest, AMarriageWhoseConditionFailsCostsNothing) {
  Click(Stage("ShowPanel/Figure/Box/Tabs/Female"));
  const auto& women = *Panel().FemaleList;
  Click(Row(women, 0));
  const int money = Prop(MasterPropType::Money);
  Press("FigureOprt_3_Name");
  EXPECT_EQ(LastToast(), LanguageTool::Get("LimitNotSatisfy"));
  EXPECT_EQ(Prop(MasterPropType::Money), money);
  EXPECT_TRUE(Popup().IsShow());

  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Repute), 100);
  Press("FigureOprt_3_Name");
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Money), money - 500);
  EXPECT_FALSE(Vesk().Master().figures.contains(kLady));
  EXPECT_FALSE(Row(women, 0).activeSelf());
  EXPECT_EQ(Prop(MasterPropType::HasWife), 1);
}

TEST_F(FigureControlTest, MarryingAWomanAlreadyInTheFamilyIsRefusedBeforePaying) {
  // Married before under her figure id, and met again.
  ASSERT_NE(Vesk().Family().AddCostar(*Figure(kLady), tess::data::RelatType::妾), nullptr);
  // Counted after she was added, so an equal count later means that no second entry was made.
  const std::size_t members = Vesk().Family().costars.size();
  // Her condition is met on purpose, so that being in the family already is the one reason left to
  // refuse.
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Repute), 100);
  Click(Stage("ShowPanel/Figure/Box/Tabs/Female"));
  Click(Row(*Panel().FemaleList, 0));
  const int money = Prop(MasterPropType::Money);
  Press("FigureOprt_3_Name");
  EXPECT_EQ(LastToast(), tess::data::LifeConf::Format(LanguageTool::Get("FigureInFamily"), {Name(kLady)}));
  EXPECT_EQ(Prop(MasterPropType::Money), money) << "nothing is paid";
  EXPECT_EQ(Vesk().Family().costars.size(), members);
  EXPECT_TRUE(Popup().IsShow());
}

// Three amounts separate the two checks. The price is 300 and her condition is Money 500. 299
// fails the price, 499 covers the price but fails the condition, and 500 passes both and leaves
// 500 - 300 = 200. The popup was opened with 10000, so the checks read Money at the press.
TEST_F(FigureControlTest, AConcubineNeedsHerOwnConditionAndARefusedCostKeepsThePopup) {
  Click(Stage("ShowPanel/Figure/Box/Tabs/Female"));
  Click(Row(*Panel().FemaleList, 0));
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), 299);
  Press("FigureOprt_4_Name");
  // The wording of the price refusal is not fixed here, only that there is one and that it is not
  // the condition's.
  EXPECT_NE(LastToast(), LanguageTool::Get("LimitNotSatisfy")) << "the cost is refused first";
  EXPECT_FALSE(LastToast().empty());
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Money), 299);

  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), 499);
  Press("FigureOprt_4_Name");
  EXPECT_EQ(LastToast(), LanguageTool::Get("LimitNotSatisfy"));
  EXPECT_EQ(Prop(MasterPropType::Money), 499);

  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), 500);
  Press("FigureOprt_4_Name");
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Money), 200);
  EXPECT_FALSE(Vesk().Master().figures.contains(kLady));
}

TEST_F(FigureControlTest, AnOperationThePanelDoesNotKnowStillCostsItsPrice) {
  // A copy of operation 1, so it inherits that operation's price of 10 energy while the configured
  // object keeps its own id and name.
  auto unknown = std::make_shared<tess::FigureOprt>(*ConfManager::Instance().FigureOprts.at(1));
  unknown->id = 7;
  unknown->name = "FigureOprt_7_Name";
  ConfManager::Instance().FigureOprts[7] = unknown;
  // The row is clicked after the operation is entered, so the popup can offer it.
  Click(Row(*Panel().MaleList, 0));
  const int energy = Prop(MasterPropType::Energy);
  Press("FigureOprt_7_Name");
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - 10);
  // The price is taken, but nothing follows it: the popup stays open and the points stay at 30.
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(Vesk().Master().figures.at(kScholar), 30);
}

}  // namespace
}  // namespace flow_test
