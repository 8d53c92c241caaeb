// The activities panel: the rows a life may see, the odds shown in each question, the activity
// events by outcome, the story endings of the succession and the risings, and the shipped tables.

#include <gtest/gtest.h>

#include <string>

#include "config/ActvtyItem.h"
#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "flow/StageManager.h"
#include "foundation/RandomSource.h"
#include "foundation/ScopedRandom.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/ForcePropType.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/RecordData.h"
#include "screens/ActvtyControl.h"
#include "screens/ScreenFixture.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::ActvtyControl;
using tess::ConfManager;
using tess::LanguageTool;
using tess::data::ForcePropType;
using tess::data::MasterPropType;

// Properties are stored under plain int ids; the two overloads let one short call serve master and
// realm properties.
int P(MasterPropType p) { return static_cast<int>(p); }
int P(ForcePropType p) { return static_cast<int>(p); }

class ActvtyControlTest : public ScreenFixture {
 protected:
  // Starts from a master of 30 with money and energy to spare, so a refusal in a test comes from
  // what that test sets up.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& m = vesk.Master();
    m.birth = vesk.Year() - 30;
    m.UpdProp(P(MasterPropType::Money), 100000);
    m.UpdProp(P(MasterPropType::Energy), 300);
  }
  static tess::data::MasterData& Master() { return Vesk().Master(); }
  static int Prop(MasterPropType p) { return Master().GetProp(p); }
  static void Set(MasterPropType p, int v) { Master().UpdProp(P(p), v); }
  // Needs a master who belongs to a realm, as the result of GetForce is used unchecked.
  static void SetForce(ForcePropType p, int v) { Master().GetForce()->UpdProp(P(p), v); }
  static const tess::ActvtyItem& Item(int id) { return *ConfManager::Instance().ActvtyItems.at(id); }
  // Makes an activity open to every life, so each path can be reached from the default birth,
  // and hides the rows that are not under test, so the list fits its box.
  static void Free(int id) {
    // The const is cast away to edit the shared table itself, so call this before Open draws the
    // list.
    auto& row = const_cast<tess::ActvtyItem&>(Item(id));
    row.appear_lmt.clear();
    row.handle_lmt.clear();
    // Puts away activities 1 to 9 whatever id is, so Free suits ids from 10 up; Free(3) would hide
    // the very row it opens. Calling it for both 13 and 14 keeps both.
    for (const int other : {1, 2, 3, 4, 5, 6, 7, 8, 9}) const_cast<tess::ActvtyItem&>(Item(other)).active = 0;
  }

  ActvtyControl& Panel() { return *Stage("ShowPanel/Actvty").GetComponent<ActvtyControl>(); }
  tess::ListControl& List() { return *Stage("ShowPanel/Actvty/Box/List/Viewport/Content").GetComponent<tess::ListControl>(); }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Open() {
    View().OnActvtyClick();
    game().Step();
    ASSERT_TRUE(Panel().IsShow());
  }
  // The shown row of activity id, or -1.
  int RowOf(int id) {
    // Rows are found by their translated name, so two activities with the same name could not be
    // told apart. Hidden rows do not match, which makes -1 mean "not shown".
    const std::string name = LanguageTool::Get(Item(id).name);
    for (int i = 0; i < List().ChildCount(); ++i) {
      const auto* row = List().GetChild(i);
      if (row->activeSelf() && TextAt(*row, "Name") == name) return i;
    }
    return -1;
  }
  void ClickActvty(int id) {
    const int i = RowOf(id);
    ASSERT_GE(i, 0) << "activity " << id << " is not listed";
    Click(*List().GetChild(i));
  }
  std::string Content() const { return Popup().ContentText->text(); }
  tess::FlowControl& Story() const { return *tess::StageManager::Instance()->FlowControl; }
  // Waits until the story has told its pending lines, lets it settle, then clicks choice i. The
  // button must be active in the whole hierarchy, since the click is sent straight to the object
  // and not through a screen position.
  void PressStory(int i, const std::string& look = "") {
    ASSERT_TRUE(Story().IsShow());
    ASSERT_TRUE(game().StepUntil([this] { return Story().PendingLines() == 0; }, 120));
    game().StepFrames(60);
    if (!look.empty()) Look(look);
    ASSERT_TRUE(Story().ListControl->GetChild(i)->activeInHierarchy());
    engine::ui::EventSystem::Click(*Story().ListControl->GetChild(i));
    game().StepFrames(3);
  }
  std::string StoryButton(int i) const { return TextAt(*Story().ListControl->GetChild(i), "Text"); }
  // Line k of the story that activity id tells for the given branch, translated.
  static std::string Line(int id, int branch, int k) {
    return LanguageTool::Get(ConfManager::Instance().ActvtyFlows.at(id).at(branch).at(k)->info);
  }
  // Counts recorded events over the whole pool, so a test can tell which pool was used without
  // knowing which event was drawn. A pool's number is the activity times ten plus the branch:
  // activity 8 with branch 4 draws from 84.
  static int Drawn(int pool) {
    int n = 0;
    for (const auto& [eid, row] : ConfManager::Instance().EventActvty1s)
      if (row->actvty_id == pool) n += Vesk().Record().GetEvent(eid);
    return n;
  }
};

TEST_F(ActvtyControlTest, ListsTheActivitiesThisLifeMaySeeWithNameDescriptionAndCost) {
  Open();
  EXPECT_EQ(TextAt(Panel().gameObject(), "Box/Title"), LanguageTool::Get("ActvtyTitle"));
  int shown = 0;
  for (const auto& [id, row] : ConfManager::Instance().ActvtyItems) {
    SCOPED_TRACE(id);
    // The same two conditions decide the expected list, so the test follows the table instead of a
    // fixed set of ids.
    const bool may = row->active != 0 && Vesk().CheckLmt(row->appear_lmt);
    const int i = RowOf(id);
    EXPECT_EQ(i >= 0, may);
    if (i < 0) continue;
    // Counting up only for listed rows also demands that they fill the list from the top without
    // gaps.
    EXPECT_EQ(i, shown++) << "in table order";
    const auto& item = *List().GetChild(i);
    EXPECT_EQ(TextAt(item, "Desc"), LanguageTool::Get(row->desc));
    EXPECT_FALSE(item.FindChild("Count")->activeSelf());
    EXPECT_FALSE(item.FindChild("Point")->activeSelf());
  }
  EXPECT_GE(shown, 5) << "a grown commoner has exams, careers, courting, travel and exploration";
  EXPECT_LT(RowOf(14), 0);
  Look("actvty");
}

TEST_F(ActvtyControlTest, ExamOddsFollowTheStudyAboveHalfItsMaximum) {
  const int max = ConfManager::Instance().MasterProps.at(102)->max_value;
  // Nothing is gained up to half the maximum; from there the rate climbs to 100. Three quarters is
  // halfway along that climb, hence 50.
  struct Case { int study; int rate; } cases[] = {{0, 0}, {max / 2, 0}, {max / 2 + max / 4, 50}, {max, 100}};
  for (const auto& c : cases) {
    Set(MasterPropType::Study2, c.study);
    EXPECT_EQ(ActvtyControl::Actvty1Rate(), c.rate) << c.study;
  }
  tess::ScopedRandom random;
  // A roll below the rate passes, so 49 passes at 50 and 50 fails. A pass gives branch (rate - 1)
  // / 25 + 1 in whole numbers: rate 1 gives 1, 26 gives 2, 100 gives 4. A fail is branch 0.
  struct Branch { int rate; int roll; int branch; } branches[] = {
      {0, 0, 0}, {50, 49, 2}, {50, 50, 0}, {100, 99, 4}, {1, 0, 1}, {26, 0, 2}};
  for (const auto& b : branches) {
    tess::RandomSource::Instance().Script({b.roll});
    EXPECT_EQ(ActvtyControl::Actvty1Calc(b.rate), b.branch) << b.rate << " " << b.roll;
  }
}

TEST_F(ActvtyControlTest, AnExamAtHalfStudyAlwaysDrawsFromTheFailedPool) {
  tess::ScopedRandom random;
  Set(MasterPropType::Study2, ConfManager::Instance().MasterProps.at(102)->max_value / 2);
  Vesk().Save();
  Open();
  ClickActvty(1);
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_NE(Content().find("0%"), std::string::npos) << Content();
  Look("actvty_ask");
  const int money = Prop(MasterPropType::Money);
  tess::RandomSource::Instance().Script({0, 0});  // the lowest roll still fails at rate 0
  ClickPopupButton(0);
  EXPECT_EQ(Prop(MasterPropType::Money), money - 30);
  // Pool 10 is activity 1 with branch 0, the failed exam.
  EXPECT_EQ(Drawn(10), 1);
  // The cost and the drawn event changed the life after the Save above, so an unchanged master
  // shows that the activity saved again by itself.
  EXPECT_FALSE(Master().Changed()) << "saved";
  // The event's popup comes some frames after the question closes, not within the click.
  game().StepFrames(5);
  ASSERT_TRUE(Popup().IsShow()) << "the event's popup follows";
  EXPECT_EQ(Popup().TitleText->text(), LanguageTool::Get("EventActvty_4000001_Name"));
}

TEST_F(ActvtyControlTest, TravelRiskIsAllAtNoEloquenceAndNoneAtItsMaximum) {
  tess::ScopedRandom random;
  const int max = ConfManager::Instance().MasterProps.at(101)->max_value;
  Set(MasterPropType::Study1, 0);
  EXPECT_EQ(ActvtyControl::Actvty8Risk(), 100);
  tess::RandomSource::Instance().Script({99});
  // A roll below the risk is a mishap, branch 0. At risk 100 even 99 falls below it; at risk 0 not
  // even 0 does.
  EXPECT_EQ(ActvtyControl::Actvty8Calc(100), 0);
  Set(MasterPropType::Study1, max);
  EXPECT_EQ(ActvtyControl::Actvty8Risk(), 0);
  tess::RandomSource::Instance().Script({0});
  EXPECT_EQ(ActvtyControl::Actvty8Calc(0), 4);
  // Without a mishap the branch comes from the current Study1, not from the risk passed in, so the
  // property has to be set before Actvty8Calc is called. The full maximum gives (100 - 1) / 25 + 1
  // = 4.
  Set(MasterPropType::Study1, max / 4);
  EXPECT_EQ(ActvtyControl::Actvty8Risk(), 50);
  tess::RandomSource::Instance().Script({50});
  EXPECT_EQ(ActvtyControl::Actvty8Calc(50), 1) << "a quarter of the maximum: (25 - 1) / 25 + 1";

  Vesk().Save();
  Open();
  // Set after the panel is open: the odds must come from the value at the time of the click, not
  // from when the list was drawn.
  Set(MasterPropType::Study1, max);
  ClickActvty(8);
  tess::RandomSource::Instance().Script({0, 0});
  ClickPopupButton(0);
  EXPECT_EQ(Drawn(84), 1) << "no risk and full eloquence: the best pool";
}

TEST_F(ActvtyControlTest, RefusalsPayNothing) {
  Open();
  // A post already held closes the exam with its own reason.
  auto& row = const_cast<tess::ActvtyItem&>(Item(1));
  row.handle_lmt = {"10#3#-1"};
  // An unmet handle_lmt is answered by a toast before the question is asked, although the row
  // itself stays listed.
  ClickActvty(1);
  EXPECT_EQ(LastToast(), LanguageTool::Get(row.handle_desc));
  EXPECT_FALSE(Popup().IsShow());
  // Cleared again so that the next refusal can only be about the money.
  row.handle_lmt.clear();

  // A cost that cannot be paid keeps the question open for another try.
  Set(MasterPropType::Money, 10);
  ClickActvty(1);
  ASSERT_TRUE(Popup().IsShow());
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Prop(MasterPropType::Money), 10);
  // Five pools cover the failed exam and its four grades, so a zero sum shows that no outcome was
  // drawn.
  EXPECT_EQ(Drawn(10) + Drawn(11) + Drawn(12) + Drawn(13) + Drawn(14), 0);
  // The second button declines and closes the question.
  ClickPopupButton(1);
  EXPECT_FALSE(Popup().IsShow());
}

TEST_F(ActvtyControlTest, TheSuccessionWithoutFameTellsTheWorstDefeat) {
  tess::ScopedRandom random;
  Free(10);
  // Kept to show that a lost contest leaves the master's sign as it was.
  const int sign = Prop(MasterPropType::Sign);
  // Repute far below zero gives the same odds as none, not a branch beyond the worst.
  for (const int repute : {0, -20000}) {
    SCOPED_TRACE(repute);
    Set(MasterPropType::Repute, repute);
    Set(MasterPropType::Impact, 0);
    Vesk().Save();
    Open();
    ClickActvty(10);
    EXPECT_EQ(ActvtyControl::Actvty10Rate(), 0);
    // 0 is the lowest roll and still loses at rate 0. The defeat is then branch -4, the far end of
    // the table.
    tess::RandomSource::Instance().Script({0});
    ClickPopupButton(0);
    EXPECT_FALSE(Popup().IsShow());
    // The succession ends in a story, not in an event popup as the exam does.
    ASSERT_TRUE(Story().IsShow());
    EXPECT_EQ(StoryButton(0), LanguageTool::Get("FormInfo_Actvty10Oprt_Second"));
    PressStory(0);
    EXPECT_NE(Story().ContentText->text().find(Line(10, -4, 0)), std::string::npos);
    EXPECT_FALSE(Story().IsShow());
    EXPECT_EQ(Prop(MasterPropType::Sign), sign);
    // The panel is closed so that the second pass draws and asks afresh.
    Panel().Close();
  }
}

TEST_F(ActvtyControlTest, TheSuccessionWonMakesTheMasterHeir) {
  tess::ScopedRandom random;
  Free(10);
  const auto& props = ConfManager::Instance().MasterProps;
  // Repute and Impact both stand at the top of their own ranges, and the scripted roll of 0 is
  // then a win.
  Set(MasterPropType::Repute, props.at(3)->max_value);
  Set(MasterPropType::Impact, props.at(4)->max_value);
  Vesk().Save();
  Open();
  ClickActvty(10);
  tess::RandomSource::Instance().Script({0});
  ClickPopupButton(0);
  // The story's button tells the outcome too: the First label after a win, the Second after a
  // defeat.
  EXPECT_EQ(StoryButton(0), LanguageTool::Get("FormInfo_Actvty10Oprt_First"));
  PressStory(0);
  EXPECT_EQ(Prop(MasterPropType::Sign), 502);
}

// The fame and favour an able prince gathers in a life (about what the best tenth reach) open
// the contest and give it real odds under the shipped limits.
TEST_F(ActvtyControlTest, AnAblePrinceMayContendToBeNamedHeir) {
  // Only the other rows are put away, so the list fits its box; the contest keeps its limits.
  for (const int other : {1, 2, 3, 4, 5, 6, 7, 8, 9}) const_cast<tess::ActvtyItem&>(Item(other)).active = 0;
  Set(MasterPropType::Sign, 501);
  Set(MasterPropType::Favor, 100);
  Set(MasterPropType::Repute, 3000);
  Set(MasterPropType::Impact, 1000);
  Vesk().Save();
  Open();
  ClickActvty(10);
  EXPECT_TRUE(Popup().IsShow());
  // A lower bound, so the tables can be tuned without breaking the test while the odds stay worth
  // taking.
  EXPECT_GE(ActvtyControl::Actvty10Rate(), 10);
}

TEST_F(ActvtyControlTest, RebellionOddsTakeFameAgainstTheRealmsStability) {
  const int stable = ConfManager::Instance().ForceProps.at(5)->max_value;
  const int fame = ConfManager::Instance().MasterProps.at(3)->max_value;
  // Without fame the rate is 50 in a land of no stability. A quarter of the maximum stability
  // halves that to 25, and half of it brings even full fame down to 0.
  struct Case { int repute; int impact; int stable; int rate; } cases[] = {
      {0, 0, 0, 50},                  // no fame still raises half the odds of an unruled land
      {fame, fame, 0, 100},           // capped
      {0, 0, stable / 4, 25},
      {fame, fame, stable / 2, 0},    // a stable realm follows no one
      {fame, fame, stable, 0}};
  for (const auto& c : cases) {
    Set(MasterPropType::Repute, c.repute);
    Set(MasterPropType::Impact, c.impact);
    SetForce(ForcePropType::Stable, c.stable);
    EXPECT_EQ(ActvtyControl::Actvty11Rate(), c.rate) << c.repute << " " << c.stable;
  }
  const int awaken = ConfManager::Instance().ForceProps.at(6)->max_value;
  Set(MasterPropType::Repute, 0);
  Set(MasterPropType::Impact, 0);
  // Awakening works the other way round from stability: at its maximum it allows the full 50
  // without fame, and at half there is no chance left.
  SetForce(ForcePropType::Awaken, awaken);
  EXPECT_EQ(ActvtyControl::Actvty12Rate(), 50);
  SetForce(ForcePropType::Awaken, awaken / 2);
  EXPECT_EQ(ActvtyControl::Actvty12Rate(), 0);
  tess::ScopedRandom random;
  // A win takes the exam's rule, so rate 50 gives 2 and 100 gives 4. A loss gives -4 + rate / 25
  // in whole numbers: 20 gives -4, 30 gives -3, 50 gives -2 and 99 gives -1, so a near miss is the
  // mildest defeat.
  struct Branch { int rate; int roll; int branch; } branches[] = {
      {0, 0, -4}, {20, 50, -4}, {30, 50, -3}, {50, 50, -2}, {75, 80, -1}, {99, 99, -1}, {100, 99, 4}, {50, 0, 2}};
  for (const auto& b : branches) {
    tess::RandomSource::Instance().Script({b.roll});
    EXPECT_EQ(ActvtyControl::Actvty11Calc(b.rate), b.branch) << b.rate << " " << b.roll;
  }
}

TEST_F(ActvtyControlTest, ARebellionAgainstAStableRealmFailsAndTheMasterDies) {
  tess::ScopedRandom random;
  Free(11);
  // Half the maximum stability makes the rate 0, so the scripted 0 still loses.
  SetForce(ForcePropType::Stable, ConfManager::Instance().ForceProps.at(5)->max_value / 2);
  Vesk().Save();
  Open();
  ClickActvty(11);
  tess::RandomSource::Instance().Script({0});
  ClickPopupButton(0);
  EXPECT_EQ(StoryButton(0), LanguageTool::Get("FormInfo_Actvty11Oprt_Second"));
  PressStory(0);
  EXPECT_EQ(Master().death, 5);
}

TEST_F(ActvtyControlTest, ARisingWithoutAnOutcomeRowIsRefusedBeforePaying) {
  Free(11);
  // Takes away a single winning branch. The click must be refused although that branch might never
  // be rolled, because once the player has paid it would be too late to find it missing.
  ConfManager::Instance().ActvtyCalcs.at(11).erase(3);
  const int money = Prop(MasterPropType::Money);
  Open();
  ClickActvty(11);
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_EQ(Prop(MasterPropType::Money), money);
  EXPECT_TRUE(Logged("outcome rows"));
}

TEST_F(ActvtyControlTest, AWonRebellionFoundsANamedRealmLedByTheMaster) {
  tess::ScopedRandom random;
  Free(11);
  // With no stability the rate is 50 even without fame, so a roll of 0 wins.
  SetForce(ForcePropType::Stable, 0);
  // Held on to so that the new realm can be told from the one the master leaves.
  const auto old = Master().GetForce();
  Vesk().Save();
  Open();
  ClickActvty(11);
  tess::RandomSource::Instance().Script({0, 0});  // the branch, then the first realm name
  ClickPopupButton(0);
  // The text the second scripted 0 picks for the realm.
  const std::string name = LanguageTool::Get("ForceName_2_0_1");
  PressStory(0, "actvty_flow");
  EXPECT_NE(Story().ContentText->text().find(name), std::string::npos);
  const auto made = Master().GetForce();
  ASSERT_TRUE(made);
  EXPECT_NE(made, old);
  EXPECT_EQ(made->Name(), name);
  EXPECT_TRUE(Master().IsLeader());
  EXPECT_FALSE(Story().IsShow());
}

TEST_F(ActvtyControlTest, BecomingKingRenamesTheRealmAndEmperorHidesItsRow) {
  Free(13);
  Free(14);
  const auto force = Master().GetForce();
  force->level = 1;
  Vesk().Save();
  Open();
  ClickActvty(13);
  ClickPopupButton(0);
  // The realm's new name is chosen by the master's family name. The table gives a language key,
  // and force->name stores that key, so it is translated only where it is compared with the story.
  const std::string realm = ConfManager::Instance().MatchNames.at(Master().fname);
  PressStory(0);
  const std::string told = Story().ContentText->text();
  EXPECT_LT(told.find(LanguageTool::Get(realm)), told.find(Line(13, 0, 0))) << "the new name comes first";
  EXPECT_EQ(force->level, 2);
  EXPECT_EQ(force->name, realm);
  EXPECT_GE(RowOf(13), 0) << "the whole list is drawn again";

  // The index is taken while the row is still shown; once it is hidden, RowOf would return -1.
  const int row = RowOf(14);
  ClickActvty(14);
  ClickPopupButton(0);
  PressStory(0);
  EXPECT_EQ(force->level, 3);
  EXPECT_FALSE(List().GetChild(row)->activeSelf());
}

TEST_F(ActvtyControlTest, ACareerOpensThePostPurchaseAndClosingWithoutAPostKeepsTheList) {
  Open();
  // Counts the visible rows before the career panel opens, to compare with the count after it
  // closes.
  const int rows = [this] {
    int n = 0;
    for (int i = 0; i < List().ChildCount(); ++i) n += List().GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }();
  ClickActvty(3);
  auto& chase = Stage("ShowPanel/Actvty/Chase");
  ASSERT_TRUE(chase.activeSelf());
  Look("actvty_chase");
  const_cast<tess::ActvtyItem&>(Item(3)).active = 0;  // a redraw would drop this row
  chase.GetComponent<tess::FormControl>()->Close();
  game().Step();
  // The row is still listed although its table entry is now inactive, which proves that closing
  // did not redraw the list.
  EXPECT_GE(RowOf(3), 0);
  int now = 0;
  for (int i = 0; i < List().ChildCount(); ++i) now += List().GetChild(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(now, rows);
}

TEST_F(ActvtyControlTest, ACareerWhosePanelIsMissingToastsTheNotOpenText) {
  // Stands for a scene in which the career panel is not wired up; the click must end in a toast.
  Panel().ChaseControl = nullptr;
  Open();
  ClickActvty(3);
  EXPECT_EQ(LastToast(), LanguageTool::Get(ConfManager::Instance().FormInfos.at("FuncNotOpen")->content));
  // An untranslated key would also make a non-empty toast, so the key itself is ruled out.
  EXPECT_NE(LastToast(), "FuncNotOpen");
}

TEST_F(ActvtyControlTest, ClosingTheBeautiesPanelHidesMarriageOnlyWhenNoneIsLeft) {
  tess::ScopedRandom random(3);
  ASSERT_TRUE(Panel().CostarControl);
  auto* costar = Panel().CostarControl.Get();
  Master().RandomBeauty();
  Master().RandomBeauty();
  Vesk().Save();
  Open();
  ClickActvty(5);
  ASSERT_TRUE(costar->IsShow());
  Look("actvty_costar");
  // Taking a beauty off the master's list stands in for a marriage made in the panel. On closing,
  // the activity row depends on whether that list is empty.
  Master().beautys.pop_back();
  costar->Close();
  EXPECT_GE(RowOf(5), 0) << "one is left";
  // Remembered now, because the row can no longer be found by name after the next close hides it.
  const int row = RowOf(5);
  ClickActvty(5);
  Master().beautys.clear();
  costar->Close();
  EXPECT_FALSE(List().GetChild(row)->activeSelf());
}

TEST_F(ActvtyControlTest, SeekingABeautyPaysFindsHerAndTakingHerInAddsHerToTheFamily) {
  tess::ScopedRandom random(7);
  Open();
  const int money = Prop(MasterPropType::Money);
  ClickActvty(6);
  // This activity pays on the click itself, without asking first as the exam does.
  EXPECT_EQ(Prop(MasterPropType::Money), money - 100);
  ASSERT_EQ(Master().beautys.size(), 1u);
  // A copy of the list's entry, because the list is empty by the time the ident is looked up in
  // the family.
  const auto beauty = Master().beautys.front();
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(Popup().TitleText->text(), beauty->Name());
  ASSERT_GE(Popup().ButtonCount(), 1);
  Look("actvty_beauty");
  ClickPopupButton(0);
  // Taking her in moves her: she leaves the list of beauties and is found in the family under the
  // same ident.
  EXPECT_TRUE(Master().beautys.empty());
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_TRUE(Vesk().Family().GetCostar(beauty->ident) != nullptr);
}

TEST_F(ActvtyControlTest, TheShippedTablesAreCompleteAndEveryKeyResolves) {
  const auto& c = ConfManager::Instance();
  const auto known = [&](const std::string& key) { return c.LangInfos.contains(key); };
  ASSERT_EQ(c.ActvtyItems.size(), 14u);
  for (int id = 1; id <= 14; ++id) {
    SCOPED_TRACE(id);
    const auto& row = *c.ActvtyItems.at(id);
    EXPECT_TRUE(known(row.name) && known(row.desc));
    // A row with limits must have a text to refuse with, and that text must resolve; a row without
    // a text must have no limits.
    EXPECT_TRUE(row.handle_desc.empty() ? row.handle_lmt.empty() : known(row.handle_desc));
  }
  // The five pools, branches 0 to 4, of activities 1, 2, 8 and 9.
  for (const int pool : {10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 80, 81, 82, 83, 84, 90, 91, 92, 93, 94}) {
    SCOPED_TRACE(pool);
    const auto group = c.EventActvty2s.find(pool);
    ASSERT_NE(group, c.EventActvty2s.end());
    for (const auto& [eid, event] : group->second) {
      EXPECT_TRUE(known(event->name) && known(event->desc));
      // The chain runs from event to choices to results, and each link is asserted before at() is
      // used, as at() throws on a missing key.
      ASSERT_TRUE(c.EventOprts.contains(eid));
      for (const auto& oprt : c.EventOprts.at(eid)) {
        EXPECT_TRUE(known(oprt->name));
        ASSERT_TRUE(c.EventBacks.contains(oprt->id));
        for (const auto& back : c.EventBacks.at(oprt->id)) EXPECT_TRUE(known(back->desc) && known(back->button));
      }
    }
  }
  for (const int id : {10, 11, 12})
    for (const int branch : {-4, -3, -2, -1, 1, 2, 3, 4}) {
      SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(branch));
      // Branch 0 is left out here: these three contests end from -4 to -1 when lost and from 1 to
      // 4 when won.
      ASSERT_TRUE(c.ActvtyFlows.at(id).contains(branch));
      for (const auto& line : c.ActvtyFlows.at(id).at(branch)) EXPECT_TRUE(known(line->info));
      // Outcome rows are needed for the winning branches of 11 and 12 alone; the succession and
      // the defeats do without them.
      if (id > 10 && branch > 0) {
        EXPECT_TRUE(c.ActvtyCalcs.at(id).contains(branch));
      }
    }
  // These two cannot fail, so a single story under branch 0 is enough.
  for (const int id : {13, 14}) ASSERT_TRUE(c.ActvtyFlows.at(id).contains(0));
  for (const auto& [family, realm] : c.MatchNames) EXPECT_TRUE(known(realm)) << family;
  // The default master's family needs a realm name, which the test of becoming king looks up with
  // at().
  EXPECT_TRUE(c.MatchNames.contains(Master().fname));
  EXPECT_TRUE(c.Problems().empty());
}

}  // namespace
}  // namespace flow_test
