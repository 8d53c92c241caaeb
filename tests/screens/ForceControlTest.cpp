// The forces panel on the real stage: the subject's list and moving in, the ruler's list and war.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "flow/StageManager.h"
#include "foundation/RandomSource.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "life/WorldData.h"
#include "screens/ForceControl.h"
#include "screens/ScreenFixture.h"
#include "ui/FlowControl.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::data::ForceData;
using tess::data::MasterPropType;
using Force = std::shared_ptr<ForceData>;

// Holds the world and the helpers shared by the subject's and the ruler's tests. It does not open
// the panel in a SetUp: each test calls Open itself, so it can first change forces, age or sign.
// Expected, RowOf and First walk the world's forces with the same filter and in the same order,
// which is what lets a test go from a force to its row and back.
class ForceControlTest : public ScreenFixture {
 protected:
  // The first standing rival falls; a force founded in play joins the world.
  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().UpdProp(static_cast<int>(MasterPropType::Money), 5000);
    vesk.Master().UpdProp(static_cast<int>(MasterPropType::Energy), 500);
    // Makes the master 20 years old, which is old enough to move the family; the moving test
    // lowers this to 10 to see the offer disappear.
    vesk.Master().birth = vesk.Year() - 20;
    for (const auto& [id, force] : vesk.World().forces) {
      // The master's own force must not fall, and one that is already dead would not serve as a
      // fresh case. The loop stops after the first hit, so a single rival is lost.
      if (force->IsMaster() || force->Death()) continue;
      force->death = vesk.Year();
      fallen_ = id;
      break;
    }
    auto founded = std::make_shared<ForceData>(&vesk.World());
    founded->name = "ForceItem_5_Name";
    founded->icon = "force_5";
    founded->level = 1;
    // The founding year, which the description test expects to find in the row's text.
    founded->birth = 321;
    founded->power = 1000;
    founded->stable = 300;
    vesk.World().AddForce(founded);
    // Read after AddForce, so that it matches the key under which the world holds the force; RowOf
    // compares it with that key.
    founded_ = founded->ident;
    // The death above was written straight into the field, so the world is told of the change
    // here.
    vesk.World().MarkChanged();
  }

  tess::ForceControl& Panel() const { return *Stage("ShowPanel/Force").GetComponent<tess::ForceControl>(); }
  // The view is "Costar" for the subject or "Master" for the ruler. Both have the same path below
  // that name, so one helper serves the two lists.
  tess::ListControl& List(const std::string& view) const {
    return *Stage("ShowPanel/Force/Box/" + view + "/Scroll/Viewport/Content").GetComponent<tess::ListControl>();
  }
  void Open() {
    View().OnForceClick();
    game().StepFrames(2);
  }
  // The names of the shown rows, in order.
  std::vector<std::string> Names(const std::string& view) const {
    std::vector<std::string> out;
    auto& list = List(view);
    for (int i = 0; i < list.ChildCount(); ++i)
      if (list.GetChild(i)->activeSelf()) out.push_back(TextAt(*list.GetChild(i), "Name"));
    return out;
  }
  // What the list should show: every standing force but the master's, in map order.
  static std::vector<std::string> Expected() {
    // Built from the world at the moment of the call. After a move the force that was left
    // therefore appears here and the one that was joined drops out, without any change to the
    // test.
    std::vector<std::string> out;
    for (const auto& [id, force] : Vesk().World().forces)
      if (!force->IsMaster() && !force->Death()) out.push_back(force->Name() + "(" + force->Level() + ")");
    return out;
  }
  // Counts only the forces that get a row. With a fallen force first and two standing rivals after
  // it, the second rival is in row 1. The result is -1 for the master's force, a fallen one or an
  // unknown ident.
  static int RowOf(int ident) {
    int row = 0;
    for (const auto& [id, force] : Vesk().World().forces) {
      if (force->IsMaster() || force->Death()) continue;
      if (id == ident) return row;
      ++row;
    }
    return -1;
  }
  // The force of the first row: a finger reaches only the rows on screen.
  static Force First() {
    for (const auto& [id, force] : Vesk().World().forces)
      if (!force->IsMaster() && !force->Death()) return force;
    return nullptr;
  }
  static int Money() { return Vesk().Master().GetProp(MasterPropType::Money); }

  // Stays 0 if PrepareLife finds no rival to fell.
  int fallen_ = 0;
  int founded_ = 0;
};

// Adds nothing to the base: the prepared life is already that of a subject, as the first test
// asserts through IsLeader.
class ForceSubjectTest : public ForceControlTest {};

// The same world with a master who leads his force, so the panel opens in its ruler's view. War
// has two steps here: DeclareWar pays and starts the story, and PressStory ends the story and
// applies the result.
class ForceRulerTest : public ForceControlTest {
 protected:
  void PrepareLife(tess::data::VeskData& vesk) override {
    ForceControlTest::PrepareLife(vesk);
    // Set after the base has prepared the life. With this sign IsLeader is true, as the first
    // ruler test asserts.
    vesk.Master().UpdProp(static_cast<int>(MasterPropType::Sign), 503);
  }
  tess::FlowControl& Story() const { return *tess::StageManager::Instance()->FlowControl; }
  void PressStory() {
    // The story's lines must all be out before its button is pressed. The further 60 frames let
    // the stage settle before the click. A timeout fails the test but returns only from this
    // helper.
    ASSERT_TRUE(game().StepUntil([this] { return Story().PendingLines() == 0; }, 120));
    game().StepFrames(60);
    Click(*Story().ListControl->GetChild(0));
  }
  // Declares war on the force listed in row; the next roll is roll.
  void DeclareWar(int row, int roll) {
    Click(*List("Master").GetChild(row));
    ASSERT_TRUE(Popup().IsShow());
    // Scripted only after the popup is open and right before the press, so that nothing in between
    // can use up the roll.
    tess::RandomSource::Instance().Script({roll});
    ClickPopupButton(0);
  }
  // An enemy as strong as the master's force: a war of even chances.
  Force EvenEnemy() const {
    const auto mine = Vesk().MasterForce();
    // First() is the force in row 0, so a test that changes it this way declares war with row 0.
    const Force enemy = First();
    enemy->power = mine->power;
    enemy->stable = mine->stable;
    return enemy;
  }
};

TEST_F(ForceSubjectTest, ListsEveryStandingForceButTheMastersInTheSubjectsView) {
  ASSERT_FALSE(Vesk().Master().IsLeader());
  Open();
  EXPECT_TRUE(Stage("ShowPanel/Force/Box/Costar").activeSelf());
  EXPECT_FALSE(Stage("ShowPanel/Force/Box/Master").activeSelf());
  EXPECT_EQ(TextAt(Stage("ShowPanel/Force/Box/Costar/Title")), tess::LanguageTool::Get("ForceTitle"));
  EXPECT_EQ(Names("Costar"), Expected());
  // Expected uses the same filter that the panel should, so the two forces that must be absent are
  // also checked by name. The bracket is part of the search, so a force whose name merely begins
  // with the same letters does not match.
  for (const auto& name : Names("Costar")) {
    EXPECT_NE(name.find(Vesk().MasterForce()->Name() + "("), 0u) << "the master's own force is listed";
    EXPECT_NE(name.find(Vesk().World().GetForce(fallen_)->Name() + "("), 0u) << "a fallen force is listed";
  }
  engine::GameObject& row = *List("Costar").GetChild(0);
  EXPECT_FALSE(row.FindChild("Count")->activeSelf());
  EXPECT_NE(TextAt(row, "Point").find(tess::LanguageTool::Get("PopulDesc") + ": "), std::string::npos);
  EXPECT_NE(TextAt(row, "Cost").find(tess::LanguageTool::Get("StableDesc") + ": "), std::string::npos);
  Look("force_subject");
}

TEST_F(ForceSubjectTest, FoundedAndRenamedForcesShowTheirOwnDescriptions) {
  const Force renamed = First();
  // Taken from the configuration, not from the force, because the next line gives the force a
  // description of its own. The subject's view shows the new one, while the ruler's view below
  // still shows this one.
  const std::string configured = tess::LanguageTool::Get(tess::ConfManager::Instance().ForceItems.at(renamed->ident)->desc);
  renamed->desc = "ForceItem_13_Desc";
  Open();
  const std::string founded = tess::LanguageTool::Get("ForceBuildInfo");
  // Rebuilds the expected text by hand: the part before "{0}", then the birth year, then the part
  // after it, where + 3 skips the three characters of the mark. For a text such as "in {0}." find
  // gives 3 and the result is "in 321.".
  EXPECT_EQ(TextAt(*List("Costar").GetChild(RowOf(founded_)), "Desc"), founded.substr(0, founded.find("{0}")) + "321" + founded.substr(founded.find("{0}") + 3));
  EXPECT_EQ(TextAt(*List("Costar").GetChild(RowOf(renamed->ident)), "Desc"), tess::LanguageTool::Get("ForceItem_13_Desc"));
  // The view is chosen on opening, so the panel is closed before the sign changes and then opened
  // again.
  Panel().Close();
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Sign), 503);
  Open();
  EXPECT_TRUE(Stage("ShowPanel/Force/Box/Master").activeSelf()) << "each opening chooses the view anew";
  // The subject's list is hidden by now but keeps the texts it was drawn with, so the two can be
  // compared.
  EXPECT_EQ(TextAt(*List("Master").GetChild(RowOf(founded_)), "Desc"), TextAt(*List("Costar").GetChild(RowOf(founded_)), "Desc"));
  EXPECT_EQ(TextAt(*List("Master").GetChild(RowOf(renamed->ident)), "Desc"), configured);
}

TEST_F(ForceSubjectTest, MovingInPaysJoinsAndRedrawsTheList) {
  const auto left = Vesk().MasterForce();
  const Force joined = First();
  // At 10 years the popup still opens, but its first button is missing or hidden.
  Vesk().Master().birth = Vesk().Year() - 10;
  Open();
  Click(*List("Costar").GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_FALSE(Popup().ListControl->ChildCount() > 0 && Popup().ListControl->GetChild(0)->activeSelf())
      << "a child cannot move the family";
  // Closed and opened again by a new click, so that its buttons are worked out for the new age.
  Popup().Close();
  Vesk().Master().birth = Vesk().Year() - 20;
  Click(*List("Costar").GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(TextAt(Popup().TitleText->gameObject()), joined->Name());
  // The sign offered is the defect sign at the joined force's level.
  const auto& signs = tess::ConfManager::Instance().MasterSign1s.at(joined->level);
  // The signs of one level are keyed by sign id, and defect is itself such an id. The master's
  // present sign is looked up in the joined force's level, and its defect then leads to the sign
  // whose name the popup must show.
  const auto& now = signs.at(Vesk().Master().GetProp(MasterPropType::Sign));
  EXPECT_NE(TextAt(Popup().ContentText->gameObject()).find(tess::LanguageTool::Get(signs.at(now->defect)->name)), std::string::npos);
  Look("force_subject_popup");

  const int money = Money();
  // The money goes after the popup was opened, so the refusal shows that the price is checked at
  // the press.
  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), 0);
  ClickPopupButton(0);
  EXPECT_FALSE(LastToast().empty()) << "an unpaid move is refused with a toast";
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_EQ(Vesk().MasterForce(), left);

  Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Money), money);
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  // The family's force is the record of where the master belongs; the 200 is paid in the same
  // step.
  EXPECT_EQ(Vesk().Family().force, joined->ident);
  EXPECT_EQ(Money(), money - 200);
  EXPECT_EQ(Names("Costar"), Expected()) << "the list is redrawn in the subject's view";
  const auto names = Names("Costar");
  // The force that was left is now a rival like the others and needs a row of its own.
  EXPECT_NE(std::find(names.begin(), names.end(), left->Name() + "(" + left->Level() + ")"), names.end());
}

TEST_F(ForceRulerTest, ListsRelationsAndOffersOnlyWar) {
  ASSERT_TRUE(Vesk().Master().IsLeader());
  Open();
  EXPECT_TRUE(Stage("ShowPanel/Force/Box/Master").activeSelf());
  EXPECT_FALSE(Stage("ShowPanel/Force/Box/Costar").activeSelf());
  EXPECT_EQ(Names("Master"), Expected());
  const auto mine = Vesk().MasterForce();
  const int row = 0;
  // Written on the master's side of the relation, which is the side the row reads. The panel is
  // already drawn, hence the Refresh below.
  mine->relats[First()->ident] = 37;
  Panel().Refresh();
  engine::GameObject& item = *List("Master").GetChild(row);
  EXPECT_EQ(TextAt(item, "Cost"), tess::LanguageTool::Get("RelatDesc") + "(37)");
  EXPECT_NE(TextAt(item, "Count").find(tess::LanguageTool::Get("AwakenDesc") + ": "), std::string::npos);
  Look("force_ruler");
  Click(item);
  Look("force_ruler_popup");
  EXPECT_EQ(Popup().ListControl->GetChild(0)->activeSelf(), true);
  // The list may hold a single button, so the second is tested for null before it is asked whether
  // it is active.
  EXPECT_FALSE(Popup().ListControl->GetChild(1) != nullptr && Popup().ListControl->GetChild(1)->activeSelf())
      << "a ruler is offered war and nothing else";
  EXPECT_NE(TextAt(Popup().ContentText->gameObject()).find(std::to_string(mine->FightRate(*First())) + "%"),
            std::string::npos);
}

TEST_F(ForceRulerTest, AWonWarRedrawsTheEnemysRowAndALostOneLeavesTheList) {
  const auto mine = Vesk().MasterForce();
  const Force enemy = EvenEnemy();
  const int gdp = mine->gdp;
  Open();
  const int row = 0;
  const std::string before = TextAt(*List("Master").GetChild(row), "Cost");
  DeclareWar(row, 0);  // rate 50, roll 0: branch 2
  EXPECT_FALSE(Popup().IsShow());
  EXPECT_TRUE(Story().IsShow());
  EXPECT_EQ(mine->gdp, gdp - 100000) << "the war is paid before it is fought";
  // Read after the war is declared but before the story's button is pressed, so the later change
  // can only come from that button.
  const int relat = mine->GetRelat(*enemy);
  Look("force_war");
  PressStory();
  EXPECT_FALSE(Story().IsShow());
  EXPECT_FALSE(enemy->Death());
  EXPECT_GT(mine->GetRelat(*enemy), relat) << "the war is applied on the button";
  EXPECT_EQ(TextAt(*List("Master").GetChild(row), "Cost"),
            tess::LanguageTool::Get("RelatDesc") + "(" + std::to_string(mine->GetRelat(*enemy)) + ")");
  EXPECT_NE(TextAt(*List("Master").GetChild(row), "Cost"), before);

  // Draws the list afresh, so that the text kept below is current when the second war starts.
  Panel().Refresh();
  const std::string drawn = TextAt(*List("Master").GetChild(row), "Cost");
  DeclareWar(row, 99);  // a lost war
  PressStory();
  // The relation did move, measured against its value before the first war, while the row still
  // shows the text from before the second.
  EXPECT_NE(mine->GetRelat(*enemy), relat);
  EXPECT_EQ(TextAt(*List("Master").GetChild(row), "Cost"), drawn) << "a lost war leaves the list as drawn";
}

TEST_F(ForceRulerTest, AWarThatFellsTheEnemyHidesItsRow) {
  const Force enemy = EvenEnemy();
  // Overrides the even match: with a power of 1 against the master's full strength the rate climbs
  // past 75.
  enemy->power = 1;
  Open();
  const int row = 0;
  DeclareWar(row, 0);  // a rate above 75 and a low roll: the crushing branch
  PressStory();
  EXPECT_TRUE(enemy->Death());
  // The row is still a child of the list and is only switched off.
  EXPECT_FALSE(List("Master").GetChild(row)->activeSelf());
}

TEST_F(ForceRulerTest, AnUnpaidWarIsNotFought) {
  // A war costs 100000 of gdp, so 10 is far too little. No roll is scripted, since the war ends at
  // its price.
  Vesk().MasterForce()->gdp = 10;
  Open();
  Click(*List("Master").GetChild(0));
  ClickPopupButton(0);
  EXPECT_FALSE(LastToast().empty());
  EXPECT_TRUE(Popup().IsShow());
  EXPECT_FALSE(Story().IsShow());
  EXPECT_EQ(Vesk().MasterForce()->gdp, 10);
}

TEST_F(ForceRulerTest, AWarWithoutItsOutcomeRowIsRefusedBeforePaying) {
  const auto mine = Vesk().MasterForce();
  // Called for its effect on the first force; the returned pointer is not needed. Even strength is
  // what leads to the branch erased below.
  EvenEnemy();
  tess::ConfManager::Instance().ActvtyCalcs.at(53).erase(2);  // the branch of rate 50 and roll 0
  const int gdp = mine->gdp;
  const int money = Money();
  Open();
  // The roll has to come before the payment here: it selects the branch, the branch has no row,
  // and so gdp and Money stay as they were.
  DeclareWar(0, 0);
  EXPECT_EQ(mine->gdp, gdp) << "nothing is paid for a war that cannot be told";
  EXPECT_EQ(Money(), money);
  EXPECT_FALSE(Story().IsShow());
}

// The default story's force operations and war lines: every key they name has a text, and a war
// can be told for every branch its roll gives.
TEST_F(ForceSubjectTest, TheShippedForceTablesLoadAndResolve) {
  const auto& conf = tess::ConfManager::Instance();
  // Get answers with the key itself when there is no text, so a result equal to the key counts as
  // missing.
  const auto resolves = [](const std::string& key) { return tess::LanguageTool::Get(key) != key; };
  for (const int id : {1, 2}) {
    ASSERT_TRUE(conf.ForceOprts.contains(id));
    const auto& oprt = *conf.ForceOprts.at(id);
    EXPECT_TRUE(resolves(oprt.name) && resolves(oprt.desc)) << "operation " << id;
    // The description needs its "{0}" mark, or the value to be filled in would have nowhere to go.
    EXPECT_NE(tess::LanguageTool::Get(oprt.desc).find("{0}"), std::string::npos) << "operation " << id;
    EXPECT_FALSE(oprt.appear_lmt.empty()) << "operation " << id << " would show in both views";
  }
  ASSERT_TRUE(conf.FormInfos.contains("Actvty53Oprt"));
  const auto& form = *conf.FormInfos.at("Actvty53Oprt");
  EXPECT_TRUE(resolves(form.title) && resolves(form.first) && resolves(form.second));
  // Branches run from -4 to 4 without 0, so there is no row to look for at 0.
  for (const int branch : {-4, -3, -2, -1, 1, 2, 3, 4}) {
    // Asserted before the loop below uses at(), which would throw on a missing branch and hide
    // which one it was.
    ASSERT_TRUE(conf.ActvtyCalcs.at(53).contains(branch)) << branch;
    ASSERT_TRUE(conf.ActvtyFlows.at(53).contains(branch)) << branch;
    for (const auto& line : conf.ActvtyFlows.at(53).at(branch)) EXPECT_TRUE(resolves(line->info)) << line->info;
  }
  for (const char* key : {"ForceTitle", "AttackDesc", "ForceWin", "ForceBuildInfo", "RelatDesc"})
    EXPECT_TRUE(resolves(key)) << key;
}

}  // namespace
}  // namespace flow_test
