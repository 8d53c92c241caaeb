// The candidates panel: the women the beauty search found, married or taken as concubine.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "config/FigureOprt.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/CostarControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::LanguageTool;
using tess::data::MasterPropType;

// Tests the candidates panel against a master with two random candidates and 1000 money. The data
// is prepared before SetUp opens the panel, a click on a row opens the shared popup, and its
// buttons run the operations whose limits hold. A successful operation takes the cost, moves the
// candidate out of the master's list and hides her row; the failure tests check what stays behind.
// Since the candidates are random, expected texts are read from the data.
class CostarControlTest : public ScreenFixture {
 protected:
  // Clearing first leaves exactly the two candidates added here. The 1000 pays for both operations
  // of the marriage test: 500 and then 300, leaving 200.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& master = vesk.Master();
    master.beautys.clear();
    master.RandomBeauty();
    master.RandomBeauty();
    master.UpdProp(static_cast<int>(MasterPropType::Money), 1000);
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* object = engine::GameObject::Instantiate("Panel/CostarControl", &Stage("ShowPanel"));
    ASSERT_NE(object, nullptr);
    // Where the activities panel holds it: behind the stage's shared popup.
    object->SetAsFirstSibling();
    panel_ = object->GetComponent<tess::CostarControl>();
    ASSERT_NE(panel_, nullptr);
    panel_->Open();
    game().Step();
  }

  tess::CostarControl& Panel() { return *panel_; }
  const tess::ListControl& List() { return *Panel().ListControl; }
  static auto& Beautys() { return Vesk().Master().beautys; }
  static int Money() { return Vesk().Master().GetProp(MasterPropType::Money); }
  static int Shown(const tess::ListControl& list) {
    int count = 0;
    for (int i = 0; i < list.ChildCount(); ++i) count += list.GetChild(i)->activeSelf() ? 1 : 0;
    return count;
  }
  // Collects the labels of the visible buttons in order, so a label's place is also its index for
  // ClickPopupButton as long as no hidden button comes before it.
  std::vector<std::string> Buttons() {
    std::vector<std::string> labels;
    const auto& buttons = *Popup().ListControl;
    for (int i = 0; i < buttons.ChildCount(); ++i) {
      if (buttons.GetChild(i)->activeSelf()) labels.push_back(TextAt(*buttons.GetChild(i), "Text"));
    }
    return labels;
  }

 private:
  tess::CostarControl* panel_ = nullptr;
};

TEST_F(CostarControlTest, TheCandidatesAreListedInOrder) {
  EXPECT_EQ(Panel().TitleText->text(), LanguageTool::Get("CostarTitle"));
  ASSERT_EQ(Shown(List()), 2);
  for (int i = 0; i < 2; ++i) {
    const auto& candidate = *Beautys()[static_cast<std::size_t>(i)];
    const auto& row = *List().GetChild(i);
    EXPECT_EQ(TextAt(row, "Name"), candidate.Name());
    EXPECT_EQ(TextAt(row, "Desc"), candidate.Face());
    EXPECT_EQ(TextAt(row, "Count"), LanguageTool::Get("AgeDesc") + ": " + std::to_string(candidate.Age()));
    EXPECT_EQ(TextAt(row, "Point"), LanguageTool::Get("CharDesc") + ": " + candidate.Char());
    EXPECT_FALSE(row.FindChild("Cost")->activeSelf());
  }
  Look("costar");
}

TEST_F(CostarControlTest, MarryingACandidatePaysAndTakesHerIntoTheFamily) {
  // Both pointers are taken before the click, because the marriage removes the first entry and
  // moves the second to index 0.
  const auto first = Beautys()[0];
  const auto second = Beautys()[1];
  Click(*List().GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(Popup().TitleText->text(), first->Name());
  // Only the operations for a candidate whose master limits hold: not the talk, not the palace ones.
  const std::vector<std::string> offered{LanguageTool::Get("FigureOprt_3_Name"), LanguageTool::Get("FigureOprt_4_Name")};
  EXPECT_EQ(Buttons(), offered);
  Look("costar_popup");
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Money(), 500);
  EXPECT_EQ(Vesk().Master().GetProp(MasterPropType::HasWife), 1);
  ASSERT_EQ(Beautys().size(), 1u);
  EXPECT_EQ(Beautys()[0], second);
  // Rows are hidden, not renumbered: the remaining candidate is now entry 0 of the data but still
  // sits in row 1, so the next click goes there.
  EXPECT_FALSE(List().GetChild(0)->activeSelf());
  EXPECT_TRUE(List().GetChild(1)->activeSelf());

  Click(*List().GetChild(1));
  EXPECT_EQ(Buttons(), std::vector<std::string>{LanguageTool::Get("FigureOprt_4_Name")}) << "one wife is enough";
  // Button 0 is now operation 4, as operation 3 is no longer offered once HasWife is 1. It costs
  // 300: 500 - 300 = 200.
  ClickPopupButton(0);
  EXPECT_EQ(Money(), 200);
  EXPECT_TRUE(Beautys().empty());
  // Redraws the list from the data, which is empty by now, so no row may come back.
  Panel().Refresh();
  EXPECT_EQ(Shown(List()), 0);
}

TEST_F(CostarControlTest, ACandidateTheFamilyCannotTakeStaysACandidateUnchanged) {
  Vesk().Family().index = std::numeric_limits<int>::max();  // no ident left
  const auto first = Beautys()[0];
  // Taken before the attempt, so that a relation changed ahead of the failed entry into the family
  // would show.
  const int relat = first->relat;
  const int spouse = first->spouse;
  Click(*List().GetChild(0));
  ClickPopupButton(0);
  ASSERT_EQ(Beautys().size(), 2u);
  EXPECT_EQ(Beautys()[0], first);
  EXPECT_EQ(first->relat, relat) << "she is not made a wife outside the family";
  EXPECT_EQ(first->spouse, spouse);
  EXPECT_EQ(Vesk().Master().GetProp(MasterPropType::HasWife), 0);
}

TEST_F(CostarControlTest, ARefusedCostKeepsHerAndThePopup) {
  // One short of the 300 that operation 4, the second button, costs.
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), 299);
  Click(*List().GetChild(0));
  ClickPopupButton(1);
  EXPECT_FALSE(LastToast().empty());
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(Money(), 299);
  EXPECT_EQ(Beautys().size(), 2u);
  EXPECT_TRUE(List().GetChild(0)->activeSelf());
}

TEST_F(CostarControlTest, AnOperationThePanelDoesNotKnowCostsAndKeepsHer) {
  // A copy, so entry 4 itself stays as it is. It keeps the cost of 300, which explains 1000 - 300
  // = 700, and without its appearance limits it is offered too. It has to be in the table before
  // the row is clicked, as the popup's buttons are made then.
  auto unknown = std::make_shared<tess::FigureOprt>(*ConfManager::Instance().FigureOprts.at(4));
  unknown->id = 7;
  unknown->appear_lmt1.clear();
  ConfManager::Instance().FigureOprts[7] = unknown;
  Click(*List().GetChild(0));
  ASSERT_EQ(Buttons().size(), 3u);
  // Id 7 comes after 3 and 4, so it is the third button.
  ClickPopupButton(2);
  EXPECT_EQ(Money(), 700);
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(Beautys().size(), 2u);
}

}  // namespace
}  // namespace flow_test
