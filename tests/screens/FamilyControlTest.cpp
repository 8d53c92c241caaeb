// The family panel on the real stage: the living members and what the master can do with each,
// the family's studies, and the founding of a new one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/CostarOprt.h"
#include "config/LanguageTool.h"
#include "config/StudyItem.h"
#include "foundation/RandomSource.h"
#include "life/CostarData.h"
#include "life/DescribeTool.h"
#include "life/FamilyData.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskTool.h"
#include "screens/FamilyControl.h"
#include "screens/FstudyControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::data::CostarData;
using tess::data::MasterPropType;

// Runs the family panel on a hand-made family whose relations, ages and studies are known, so rows
// and popup buttons can be predicted. The members tab leads from a row to a popup of operations;
// the studies tab studies directly on a click and opens the founding panel from its Add button.
// Operations and foundings change the master or the family, save, and then refill or hide the row
// concerned. Dice are scripted just before the click that uses them. A second fixture keeps the
// default story's family, to show that a new life has something to do here.
class FamilyControlTest : public ScreenFixture {
 protected:
  // A family of known members: the story's own, a concubine, a young son and a dead brother.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& family = vesk.Family();
    // Drops the members already there, so the list holds only those added below.
    family.costars.clear();
    // Added out of relation order, so the list's sorting shows.
    kSon = Add(family, 9, 1, 3);
    kConcubine = Add(family, 4, 0, 18);
    kDeadBrother = Add(family, 5, 1, 20);
    // The dead stay in the family data and can still be looked up by ident; only the list leaves
    // them out.
    family.GetCostar(kDeadBrother)->death = vesk.Year() - 1;
    kFather = Add(family, 1, 1, 50);
    kSister = Add(family, 7, 0, 20);
    // The post and the trait give the Cost cells of the father and the concubine a text to check.
    family.GetCostar(kFather)->post = 10101;
    family.GetCostar(kConcubine)->trait = 10003;
    family.level = 1;
    // With 3 and 8 owned, studies 1, 2, 4, 5, 6 and 7 remain to be founded, and level 1 is too low
    // for study 2.
    family.studys = {3, 8};
    vesk.Master().UpdProp(static_cast<int>(MasterPropType::Money), 5000);
  }
  // Builds a member of the given age by counting back from the current year: age 18 means born 18
  // years ago. The relations used are 1 father, 4 concubine, 5 brother, 7 sister and 9 son. The
  // ident is read after AddCostar, once the member belongs to the family.
  static int Add(tess::data::FamilyData& family, int relat, int sex, int age) {
    auto member = std::make_shared<CostarData>(&family);
    member->fname = tess::data::VeskTool::RandomFname(sex);
    member->lname = tess::data::VeskTool::RandomLname(sex);
    member->head = sex > 0 ? "head_male" : "head_female";
    member->sex = sex;
    member->relat = relat;
    member->birth = family.Life().Year() - age;
    member->fchar = 1;
    member->face = 1;
    family.AddCostar(member);
    return member->ident;
  }
  // Idents handed out by Add while the life is prepared; 0 until then.
  int kFather = 0, kConcubine = 0, kSon = 0, kDeadBrother = 0, kSister = 0;

  // Through the family button of the main view (function 1, its first button).
  void OpenFamily() {
    Click(*View().ListControl->GetChild(0));
    game().StepFrames(2);
    ASSERT_TRUE(Panel().IsShow());
  }
  tess::FamilyControl& Panel() const { return *Stage("ShowPanel/Family").GetComponent<tess::FamilyControl>(); }
  tess::FstudyControl& Fstudy() const { return *Stage("ShowPanel/Family/Fstudy").GetComponent<tess::FstudyControl>(); }
  tess::ListControl& Costars() const { return *Panel().CostarList; }
  tess::ListControl& Studys() const { return *Panel().StudyList; }
  tess::ListControl& Founds() const { return *Fstudy().ListControl; }
  // Counts visible rows only, since hiding a row leaves it among the children.
  static int Shown(const tess::ListControl& list) {
    int n = 0;
    for (int i = 0; i < list.ChildCount(); ++i) n += list.GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
  // Looks the member up again on each call, and gives null once the member has left the family.
  std::shared_ptr<CostarData> Member(int ident) const { return Vesk().Family().GetCostar(ident); }
  static int Prop(MasterPropType prop) { return Vesk().Master().GetProp(prop); }
  static void SetProp(MasterPropType prop, int value) { Vesk().Master().UpdProp(static_cast<int>(prop), value); }
  // The row of the member, by its place in the members tab.
  engine::GameObject& Row(int index) const { return *Costars().GetChild(index); }
  std::string PopupButton(int i) const { return TextAt(*Popup().ListControl->GetChild(i), "Text"); }
  static std::string Text(const std::string& key) { return tess::LanguageTool::Get(key); }
  // at() throws for an id missing from the table, so a changed configuration ends the test instead
  // of yielding a null operation. Study works the same way.
  static const tess::CostarOprt& Oprt(int id) { return *ConfManager::Instance().CostarOprts.at(id); }
  static const tess::StudyItem& Study(int id) { return *ConfManager::Instance().StudyItems.at(id); }
  // Rows of the members tab: father, concubine, sister, son.
  static constexpr int kFatherRow = 0, kConcubineRow = 1, kSisterRow = 2, kSonRow = 3;
};

TEST_F(FamilyControlTest, TheMembersTabListsTheLivingByRelation) {
  OpenFamily();
  Look("family_members");
  EXPECT_EQ(Panel().TitleText->text(), Text("FamilyTitle"));
  EXPECT_TRUE(Panel().CostarPanel->activeSelf());
  EXPECT_FALSE(Panel().StudyPanel->activeSelf());
  EXPECT_EQ(Panel().CostarText->color(), Panel().ChooseColor);
  EXPECT_EQ(Panel().StudyText->color(), Panel().NormalColor);
  ASSERT_EQ(Shown(Costars()), 4) << "the dead brother is left out";
  // Ascending relation: 1, 4, 7, 9, although the son was added first and the father fourth.
  const int order[] = {kFather, kConcubine, kSister, kSon};
  for (int i = 0; i < 4; ++i) {
    const auto member = Member(order[i]);
    SCOPED_TRACE(i);
    EXPECT_EQ(TextAt(Row(i), "Name"), member->Name() + "(" + member->Sign() + ")");
    EXPECT_EQ(TextAt(Row(i), "Desc"), member->Face());
    EXPECT_EQ(TextAt(Row(i), "Count"), Text("AgeDesc") + ": " + std::to_string(member->Age()));
    EXPECT_EQ(TextAt(Row(i), "Point"), Text("CharDesc") + ": " + member->Char());
  }
  // A man shows his post, a woman her trait.
  EXPECT_EQ(TextAt(Row(kFatherRow), "Cost"), tess::data::VeskTool::GetPostName(10101));
  EXPECT_FALSE(TextAt(Row(kFatherRow), "Cost").empty());
  EXPECT_EQ(TextAt(Row(kConcubineRow), "Cost"), tess::data::VeskTool::GetTraitName(10003));
  EXPECT_FALSE(TextAt(Row(kConcubineRow), "Cost").empty());

  // Everyone dies: the tab empties on the next draw.
  for (const auto& [id, member] : Vesk().Family().costars) member->death = Vesk().Year();
  // Clicking the tab that is already open draws it again. A death in the current year already
  // counts, so no row is left.
  Click(Stage("ShowPanel/Family/Box/Tabs/Costar"));
  EXPECT_EQ(Shown(Costars()), 0);
}

TEST_F(FamilyControlTest, AMemberPopupOffersTheOperationsWhoseLimitsHold) {
  OpenFamily();
  // A row and the ids of the operations expected in its popup, in button order.
  struct Case {
    int row;
    std::vector<int> oprts;
  };
  // Not a ruler, no wife yet: a concubine may be loved, sent away or raised to wife.
  const Case cases[] = {{kFatherRow, {1}}, {kConcubineRow, {2, 4, 5}}, {kSisterRow, {}}, {kSonRow, {3}}};
  // Indexed by row, so it must keep the order of the row constants.
  const int idents[] = {kFather, kConcubine, kSister, kSon};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Click(Row(c.row));
    ASSERT_TRUE(Popup().IsShow());
    const auto member = Member(idents[c.row]);
    EXPECT_EQ(Popup().TitleText->text(), member->Name());
    EXPECT_TRUE(Popup().CloseButton->activeSelf());
    // The sister has no operation at all, yet her popup opens, with 0 buttons.
    ASSERT_EQ(Popup().ButtonCount(), static_cast<int>(c.oprts.size()));
    for (std::size_t i = 0; i < c.oprts.size(); ++i) {
      EXPECT_EQ(PopupButton(static_cast<int>(i)), Text(Oprt(c.oprts[i]).name));
      EXPECT_EQ(TextAt(*Popup().ListControl->GetChild(static_cast<int>(i)), "Cost"),
                tess::data::DescribeTool::GetCostDesc(Oprt(c.oprts[i]).cost));
    }
    if (c.row == kConcubineRow) Look("family_member_popup");
    // Closed after each case, so the next IsShow check can only pass on a newly opened popup.
    Click(*Popup().CloseButton);
    EXPECT_FALSE(Popup().IsShow());
  }
}

TEST_F(FamilyControlTest, PietyPaysSavesAndClosesThePopup) {
  OpenFamily();
  const int energy = Prop(MasterPropType::Energy), repute = Prop(MasterPropType::Repute);
  Click(Row(kFatherRow));
  tess::RandomSource::Instance().Script({0});  // the repute roll hits
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  // Cost key 1 is energy, as key 2 is money in the tests below.
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - Oprt(1).cost.at(1));
  EXPECT_EQ(Prop(MasterPropType::Repute), repute + ConfManager::Instance().GetConstInt("PietyAddRepute"));
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
}

TEST_F(FamilyControlTest, ACostThatCannotBePaidKeepsThePopupAndChangesNothing) {
  OpenFamily();
  // Buttons depend on limits and not on what the master can pay, so the operation is still offered
  // and the refusal comes on the click.
  SetProp(MasterPropType::Energy, 0);
  const int repute = Prop(MasterPropType::Repute);
  Click(Row(kFatherRow));
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_FALSE(LastToast().empty());
  std::string error;
  // The refused operation changed nothing, so asking again gives the same error text the toast
  // should carry.
  EXPECT_FALSE(Vesk().CanCost(Oprt(1).cost, error));
  EXPECT_EQ(LastToast(), error);
  EXPECT_EQ(Prop(MasterPropType::Energy), 0);
  EXPECT_EQ(Prop(MasterPropType::Repute), repute);
}

TEST_F(FamilyControlTest, RaisingAConcubineRefillsHerRowAndSendingAWifeAwayHidesIt) {
  OpenFamily();
  const int money = Prop(MasterPropType::Money);
  Click(Row(kConcubineRow));
  // The concubine's buttons are operations 2, 4 and 5, so index 2 is operation 5, whose cost is
  // checked below.
  ClickPopupButton(2);  // raise to wife
  EXPECT_FALSE(Popup().IsShow());
  const auto wife = Member(kConcubine);
  // The relation goes from 4 to 3. That still sorts between the father's 1 and the sister's 7, so
  // the row's place stays right.
  EXPECT_EQ(wife->relat, 3);
  EXPECT_EQ(TextAt(Row(kConcubineRow), "Name"), wife->Name() + "(" + wife->Sign() + ")");
  EXPECT_EQ(Prop(MasterPropType::Money), money - Oprt(5).cost.at(2));

  Click(Row(kConcubineRow));
  ASSERT_EQ(Popup().ButtonCount(), 2) << "a wife may be loved or sent away, not raised again";
  // Only operations 2 and 4 are left for a wife, so index 1 sends her away.
  ClickPopupButton(1);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_FALSE(Row(kConcubineRow).activeSelf());
  EXPECT_EQ(Member(kConcubine), nullptr);
  // The row is hidden and not taken out, so the sister keeps index 2 and the row constants stay
  // valid.
  EXPECT_TRUE(Row(kSisterRow).activeSelf()) << "the other rows stay";
  EXPECT_FALSE(Vesk().Family().Changed()) << "saved";
}

TEST_F(FamilyControlTest, TeachingAChildRefillsItsRow) {
  OpenFamily();
  const auto son = Member(kSon);
  // Copied as text before the lesson, because Char() on the same member gives a different word
  // afterwards.
  const std::string before = son->Char();
  Click(Row(kSonRow));
  tess::RandomSource::Instance().Script({0});  // the character roll hits
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  // Add starts members at fchar 1, so one successful lesson gives 2.
  EXPECT_EQ(son->fchar, 2);
  EXPECT_NE(son->Char(), before);
  EXPECT_EQ(TextAt(Row(kSonRow), "Point"), Text("CharDesc") + ": " + son->Char());
}

TEST_F(FamilyControlTest, AnOperationWithoutAnActionOnlyTakesItsCost) {
  // Copying operation 1 keeps the limits that hold for the father, so the new one is offered to
  // him as well. It is registered before his popup is opened, and id 99 places it second, at
  // button index 1.
  auto odd = std::make_shared<tess::CostarOprt>(Oprt(1));
  odd->id = 99;
  odd->cost = {{static_cast<int>(MasterPropType::Energy), 5}};
  ConfManager::Instance().CostarOprts[99] = odd;
  OpenFamily();
  const int energy = Prop(MasterPropType::Energy), repute = Prop(MasterPropType::Repute);
  Click(Row(kFatherRow));
  ASSERT_EQ(Popup().ButtonCount(), 2);
  const auto father = Member(kFather);
  const int relat = father->relat;
  ClickPopupButton(1);
  // With no action behind it the popup stays open, but the 5 energy are gone and saved.
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Energy), energy - 5);
  EXPECT_EQ(Prop(MasterPropType::Repute), repute);
  EXPECT_EQ(father->relat, relat);
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
}

// ---- family studies ----

TEST_F(FamilyControlTest, TheStudiesTabListsTheFamilyStudiesAndStudiesInThem) {
  OpenFamily();
  Click(Stage("ShowPanel/Family/Box/Tabs/Study"));
  EXPECT_FALSE(Panel().CostarPanel->activeSelf());
  EXPECT_TRUE(Panel().StudyPanel->activeSelf());
  EXPECT_EQ(Panel().StudyText->color(), Panel().ChooseColor);
  EXPECT_EQ(Panel().CostarText->color(), Panel().NormalColor);
  Look("family_studies");
  ASSERT_EQ(Shown(Studys()), 2);
  const auto& study = Study(3);
  // The reference is kept across the click: the row is refilled in place, so the later checks read
  // the same object.
  auto& row = *Studys().GetChild(0);
  EXPECT_EQ(TextAt(row, "Name"), Text(study.name));
  EXPECT_EQ(TextAt(*Studys().GetChild(1), "Name"), Text(Study(8).name));
  EXPECT_EQ(TextAt(row, "Count"), Text("CountDesc") + ": 0");
  EXPECT_EQ(TextAt(row, "Cost"), tess::data::DescribeTool::GetCostDesc(study.family_cost));
  ASSERT_FALSE(study.family_cost.empty()) << "studying at home is not free";

  const int ability = Vesk().Master().GetProp(study.gain_key);
  const int money = Prop(MasterPropType::Money);
  const int gain = study.gain_value.at(0) + 1;                      // within the row's range
  // The order matters: the event is rolled first, then the gain. A roll equal to thing_rate
  // misses, while the 0 in the next test hits. The gain is one above the lower bound, so it can be
  // told from the minimum.
  tess::RandomSource::Instance().Script({study.thing_rate, gain});  // no event
  Click(row);
  EXPECT_EQ(Vesk().Master().GetProp(study.gain_key), ability + gain);
  EXPECT_EQ(LastToast(), tess::data::DescribeTool::GetGainDesc(study.gain_key, gain));
  EXPECT_EQ(Prop(MasterPropType::Money), money - study.family_cost.at(2));
  EXPECT_EQ(TextAt(row, "Count"), Text("CountDesc") + ": 1");
  EXPECT_EQ(TextAt(row, "Point"), Text("AbilityDesc") + ": " + std::to_string(ability + gain));
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved";
}

TEST_F(FamilyControlTest, AStudyEventReplacesTheGainAndAnEmptyPoolGivesTheGain) {
  OpenFamily();
  Click(Stage("ShowPanel/Family/Box/Tabs/Study"));
  const auto& study = Study(3);
  auto& row = *Studys().GetChild(0);
  const int ability = Vesk().Master().GetProp(study.gain_key);
  auto& rnd = tess::RandomSource::Instance();
  // After a hit the second value goes to the pick from the pool and not to the gain. The ability
  // therefore stays the same, though the visit is still counted.
  rnd.Script({0, 0});  // the event roll hits and the pool's pick takes its first row
  Click(row);
  EXPECT_EQ(Vesk().Master().GetProp(study.gain_key), ability) << "the event is the outcome";
  EXPECT_EQ(TextAt(row, "Count"), Text("CountDesc") + ": 1");
  Look("family_study_event");
  // The event's panels have to be gone before the row is clicked a second time.
  CloseEventPanels();
  game().StepFrames(3);

  ConfManager::Instance().EventStudy2s.erase(study.id);
  // Drops whatever is left of the first script, so the next click starts with the 0 scripted for
  // it.
  rnd.ClearScript();
  const int gain = study.gain_value.at(0);
  rnd.Script({0, gain});  // the roll hits, nothing can be drawn: the row's gain
  Click(row);
  EXPECT_EQ(Vesk().Master().GetProp(study.gain_key), ability + gain);
  EXPECT_EQ(TextAt(row, "Count"), Text("CountDesc") + ": 2");
}

TEST_F(FamilyControlTest, AStudyThatCannotBePaidChangesNothing) {
  OpenFamily();
  Click(Stage("ShowPanel/Family/Box/Tabs/Study"));
  SetProp(MasterPropType::Energy, 0);
  // Taken before the click: an unchanged count shows that the cost is checked before any dice are
  // used, so a refused study does not shift later rolls.
  const int rolls = static_cast<int>(tess::RandomSource::Instance().Rolls());
  Click(*Studys().GetChild(0));
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(TextAt(*Studys().GetChild(0), "Count"), Text("CountDesc") + ": 0");
  EXPECT_EQ(static_cast<int>(tess::RandomSource::Instance().Rolls()), rolls) << "nothing was rolled";
}

// ---- founding a study ----

TEST_F(FamilyControlTest, AFoundedStudyLeavesTheListAndJoinsTheFamilyTab) {
  OpenFamily();
  Click(Stage("ShowPanel/Family/Box/Tabs/Study"));
  Click(Stage("ShowPanel/Family/Box/Study/Add"));
  ASSERT_TRUE(Fstudy().IsShow());
  EXPECT_EQ(Fstudy().TitleText->text(), Text("FstudyTitle"));
  Look("family_found");
  // What remains of the table once the family's own 3 and 8 are left out; the position in this
  // array is also the row index.
  const int missing[] = {1, 2, 4, 5, 6, 7};
  ASSERT_EQ(Shown(Founds()), 6);
  for (int i = 0; i < 6; ++i) {
    const auto& study = Study(missing[i]);
    auto& row = *Founds().GetChild(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(TextAt(row, "Name"), Text(study.name));
    EXPECT_FALSE(row.FindChild("Count")->activeSelf());
    // Studies whose limits fail are listed too, with the limit as text; it is only tested when the
    // row is clicked.
    EXPECT_EQ(TextAt(row, "Point"), Text("LimitDesc") + ": " + tess::data::DescribeTool::GetLmtDesc(study.build_lmt));
    EXPECT_EQ(TextAt(row, "Cost"), tess::data::DescribeTool::GetCostDesc(study.build_cost));
  }

  // Learning (2) asks for a greater family than this one.
  ASSERT_FALSE(Vesk().CheckLmt(Study(2).build_lmt));
  // Row 1 is study 2. The limit is tested before the confirmation, so there is a toast and no
  // popup.
  Click(*Founds().GetChild(1));
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(LastToast(), Text("LimitNotSatisfy"));

  const auto& first = Study(1);
  const int money = Prop(MasterPropType::Money);
  Click(*Founds().GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  Look("family_found_confirm");
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  // Only this row is hidden; the list is not filled again while the panel is open.
  EXPECT_FALSE(Founds().GetChild(0)->activeSelf());
  EXPECT_EQ(Vesk().Family().studys.count(1), 1u);
  EXPECT_EQ(Prop(MasterPropType::Money), money - first.build_cost.at(2));
  EXPECT_FALSE(Vesk().Family().Changed()) << "saved";

  // Closing the founding panel brings the tab behind it up to date: two studies become three, and
  // 1 comes before 3 and 8.
  Click(*Fstudy().gameObject().FindChild("Box/Close"));
  EXPECT_FALSE(Fstudy().IsShow());
  ASSERT_EQ(Shown(Studys()), 3);
  EXPECT_EQ(TextAt(*Studys().GetChild(0), "Name"), Text(first.name)) << "in table order";
}

TEST_F(FamilyControlTest, AFoundingThatCannotBePaidKeepsTheConfirmOpen) {
  OpenFamily();
  Panel().OnAddStudy();
  game().StepFrames(2);
  // Study 1 asks for no money in its limits, so the confirmation still opens with an empty purse
  // and the cost is refused on its first button.
  SetProp(MasterPropType::Money, 0);
  Click(*Founds().GetChild(0));
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Vesk().Family().studys.count(1), 0u);
  EXPECT_TRUE(Founds().GetChild(0)->activeSelf());
  // The second button declines, which closes the popup without founding anything.
  ClickPopupButton(1);
  EXPECT_FALSE(Popup().IsShow());
}

// The default story's own family, as a new life meets it.
class FamilyDefaultTest : public ScreenFixture {};

// Without a PrepareLife of its own this fixture meets the default family, so the checks ask for at
// least one member, operation and study instead of exact numbers.
TEST_F(FamilyDefaultTest, ANewLifeHasMembersToActOnAndStudiesToTake) {
  View().OnFamilyClick();
  game().StepFrames(2);
  auto& panel = *Stage("ShowPanel/Family").GetComponent<tess::FamilyControl>();
  ASSERT_TRUE(panel.IsShow());
  ASSERT_NE(panel.CostarList->GetChild(0), nullptr);
  ASSERT_TRUE(panel.CostarList->GetChild(0)->activeSelf());
  Click(*panel.CostarList->GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_GE(Popup().ButtonCount(), 1) << "a parent can be honoured";
  Click(*Popup().CloseButton);

  panel.OnStudyClick();
  ASSERT_NE(panel.StudyList->GetChild(0), nullptr);
  EXPECT_TRUE(panel.StudyList->GetChild(0)->activeSelf()) << "the family starts with a study";
  panel.OnAddStudy();
  game().StepFrames(2);
  int open = 0;
  for (const auto& [id, study] : ConfManager::Instance().StudyItems) {
    // The two conditions a founding needs before its cost: the family lacks the study and its
    // building limits hold.
    if (Vesk().Family().studys.count(id) == 0 && Vesk().CheckLmt(study->build_lmt)) ++open;
  }
  EXPECT_GE(open, 1) << "some study can be founded";
  Look("family_default_found");
}

}  // namespace
}  // namespace flow_test
