// The palace on the real stage: the subject's and the ruler's policies, donations and relief, the
// list of signs and the policies in force with their annulment.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "config/PolicyItem.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/PlaceholderText.h"
#include "foundation/RandomSource.h"
#include "life/DescribeTool.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "screens/PalaceControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::data::MasterPropType;

// Runs the palace as a subject and as a ruler, where the master's sign decides which of the two
// views is drawn and whose price a policy costs. SetUp keeps a handle on the master's force, so a
// test can click through a popup and then look at the policies and resources behind it. Listed and
// RowOf turn the visible rows back into policy ids, which lets expectations be written against the
// config tables. Drawn lists are not refilled after an action: a used row is hidden, and newly
// allowed ones appear on the next open or Refresh. Limits and policies are therefore changed
// before Open.
class PalaceControlTest : public ScreenFixture {
 protected:
  // PrepareLife reads this, so a derived fixture changes the master's role by overriding one
  // number before the life is put on stage.
  virtual int Sign() const { return 501; }
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& master = vesk.Master();
    master.UpdProp(static_cast<int>(MasterPropType::Sign), Sign());
    master.UpdProp(static_cast<int>(MasterPropType::Impact), 300);
    master.UpdProp(static_cast<int>(MasterPropType::Money), 10000);
    master.UpdProp(static_cast<int>(MasterPropType::Favor), 7);
    master.UpdProp(static_cast<int>(MasterPropType::Merit), 3);
  }
  // The base must run first, since it builds the life that the force is looked up in. The ASSERT
  // ends the setup early if the master has no force, as nearly every test dereferences it.
  void SetUp() override {
    ScreenFixture::SetUp();
    force_ = Vesk().MasterForce();
    ASSERT_NE(force_, nullptr);
  }

  // Names the child object of the view in use, and hides the base fixture's View. The base one
  // must be called with its class name, as Open does.
  std::string View() const { return Vesk().Master().IsLeader() ? "Master" : "Costar"; }
  engine::GameObject& At(const std::string& path) const { return Stage("ShowPanel/Palace/" + path); }
  tess::ListControl& List() const {
    return *At("Box/" + View() + "/Scroll/Viewport/Content").GetComponent<tess::ListControl>();
  }
  void Open() {
    ScreenFixture::View().OnPalaceClick();
    // Gives the opened panel two frames before anything on it is read or clicked.
    game().StepFrames(2);
  }
  // The ids of the listed policies, read back through their names.
  std::vector<int> Listed() const {
    std::vector<int> out;
    auto& list = List();
    for (int i = 0; i < list.ChildCount(); ++i) {
      if (!list.GetChild(i)->activeSelf()) continue;
      // A row carries no id, so its shown name is compared with each policy's translated name.
      // This relies on the names being distinct: two policies with the same text would both be
      // added for one row.
      for (const auto& [id, conf] : tess::ConfManager::Instance().PolicyItem1s)
        if (LanguageTool::Get(conf->name) == TextAt(*list.GetChild(i), "Name")) out.push_back(id);
    }
    return out;
  }
  // Returns a position among the active rows, or -1 if the policy is not listed. The tests use it
  // as a child index too, which holds while no hidden row comes before it. Take the index before
  // an action hides a row, and check for -1 before passing it to GetChild.
  int RowOf(int policy) const {
    const auto listed = Listed();
    for (std::size_t i = 0; i < listed.size(); ++i)
      if (listed[i] == policy) return static_cast<int>(i);
    return -1;
  }
  // Replaces policy id with a copy changed by edit (the shipped tables have no such row).
  static void EditPolicy(int id, void (*edit)(tess::PolicyItem&)) {
    // The edit is a plain function pointer, so the lambdas passed in cannot capture. The row is
    // copied and the table entry swapped, which leaves other holders of the old row unaffected.
    // References taken from the table before the call keep showing the old values only while
    // something still owns that row.
    auto& conf = tess::ConfManager::Instance();
    auto row = std::make_shared<tess::PolicyItem>(*conf.PolicyItem1s.at(id));
    edit(*row);
    conf.PolicyItem1s[id] = row;
  }
  static int Prop(MasterPropType prop) { return Vesk().Master().GetProp(prop); }
  static void SetProp(MasterPropType prop, int value) { Vesk().Master().UpdProp(static_cast<int>(prop), value); }
  std::string PopupText() const { return TextAt(Popup().ContentText->gameObject()); }
  std::string PopupTitle() const { return TextAt(Popup().TitleText->gameObject()); }
  int PopupButtons() const {
    int shown = 0;
    // Unused buttons stay as hidden children, so the active flags are summed instead of taking the
    // child count.
    for (int i = 0; i < Popup().ListControl->ChildCount(); ++i) shown += Popup().ListControl->GetChild(i)->activeSelf();
    return shown;
  }

  // Shares ownership with the life, so the force can still be examined after panels and popups
  // have closed.
  std::shared_ptr<tess::data::ForceData> force_;
};

class PalaceSubjectTest : public PalaceControlTest {};

// Sign 503 makes the master a leader, which switches View, the price and the rewards. The
// inherited setup is otherwise the same.
class PalaceRulerTest : public PalaceControlTest {
 protected:
  int Sign() const override { return 503; }
};

// Only what is not in force and may appear is listed; a failing handling limit is listed.
std::vector<int> Offered(const tess::data::VeskData& vesk, const tess::data::ForceData& force) {
  // Works out the expected list from the data alone. It walks the table in its own order, so
  // comparing the vectors also checks the order of the rows.
  std::vector<int> out;
  for (const auto& [id, conf] : tess::ConfManager::Instance().PolicyItem1s)
    if (!force.policys.contains(id) && vesk.CheckLmt(conf->appear_lmt)) out.push_back(id);
  return out;
}

TEST_F(PalaceSubjectTest, ShowsTheSubjectsRankAndThePoliciesHeMayPropose) {
  // The same failing limit is put on two different fields: on policy 5 it prevents listing, on
  // policy 6 it prevents handling. Both edits come before Open because the list is drawn there.
  EditPolicy(5, [](tess::PolicyItem& p) { p.appear_lmt = {"0#1#999"}; });
  EditPolicy(6, [](tess::PolicyItem& p) { p.handle_lmt = {"0#1#999"}; });
  Open();
  ASSERT_FALSE(Vesk().Master().IsLeader());
  EXPECT_TRUE(At("Box/Costar").activeSelf());
  EXPECT_FALSE(At("Box/Master").activeSelf());
  EXPECT_EQ(TextAt(At("Box/Costar/Info/Sign/Value")), Vesk().Master().Sign());
  EXPECT_EQ(TextAt(At("Box/Costar/Info/Level/Value")), Vesk().Master().Level());
  EXPECT_EQ(TextAt(At("Box/Costar/Info/Favor/Value")), "7");
  EXPECT_EQ(TextAt(At("Box/Costar/Info/Merit/Value")), "3");
  EXPECT_EQ(TextAt(At("Box/Costar/Buttons/Force/Text")),
            LanguageTool::Get(tess::ConfManager::Instance().ForceLevels.at(force_->level)->name) + LanguageTool::Get("InfoDesc"));
  const auto listed = Listed();
  EXPECT_EQ(listed, Offered(Vesk(), *force_));
  for (int id : force_->policys) EXPECT_EQ(RowOf(id), -1) << "policy " << id << " is in force";
  EXPECT_EQ(RowOf(5), -1) << "a policy that may not appear is not listed";
  ASSERT_NE(RowOf(6), -1) << "a policy that may not be handled is listed";
  Look("palace_subject");

  // The handling limit is checked on the click, before a popup is opened, so the player gets a
  // toast and nothing to confirm.
  Click(*List().GetChild(RowOf(6)));
  EXPECT_EQ(LastToast(), LanguageTool::Get("LimitNotSatisfy"));
  EXPECT_FALSE(Popup().IsShow());
}

TEST_F(PalaceSubjectTest, AProposalCostsTheSubjectsPriceRewardsHimAndLiftsTheMutex) {
  const auto& conf = *tess::ConfManager::Instance().PolicyItem1s.at(2);
  // These two checks pin down what the test depends on: policy 2 excludes policy 1, and policy 1
  // is in force at the start. Otherwise the lifting checked below would prove nothing.
  ASSERT_EQ(conf.mutex, std::vector<int>{1});
  ASSERT_TRUE(force_->policys.contains(1));
  Open();
  // Remembered now because policy 2 leaves the list once enacted, after which RowOf(2) would
  // return -1.
  const int row = RowOf(2);
  EXPECT_EQ(TextAt(*List().GetChild(row), "Count"),
            LanguageTool::Get("MutexDesc") + ": " + LanguageTool::Get("PolicyItem_1_Name"));
  EXPECT_EQ(TextAt(*List().GetChild(row), "Cost"), tess::data::DescribeTool::GetCostDesc(conf.cbuild_cost));
  Click(*List().GetChild(row));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_NE(PopupText().find(LanguageTool::Get("PolicyItem_1_Name")), std::string::npos);
  Look("palace_confirm");

  // The money is taken away after the popup is open, which shows that the cost is checked on
  // confirming and not just on opening. The same popup then succeeds once the money is back.
  SetProp(MasterPropType::Money, 0);
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow()) << "a refused cost leaves the popup open";
  EXPECT_FALSE(force_->policys.contains(2));

  SetProp(MasterPropType::Money, 10000);
  ClickPopupButton(0);
  EXPECT_FALSE(Popup().IsShow());
  // Key 2 of the cost is charged to Money, and key 7 of the gain is paid into Merit, which started
  // at 3.
  EXPECT_EQ(Prop(MasterPropType::Money), 10000 - conf.cbuild_cost.at(2));
  EXPECT_EQ(Prop(MasterPropType::Merit), 3 + conf.costar_gain.at(7));
  EXPECT_TRUE(force_->policys.contains(2));
  EXPECT_FALSE(force_->policys.contains(1));
  EXPECT_EQ(LastToast(), tess::PlaceholderText::Fill(LanguageTool::Get("ForceAddPolicy"),
                                                     {force_->Name(), LanguageTool::Get(conf.name)}));
  // The row is hidden where it stands and the list is not redrawn, so policy 1, free again, has no
  // row until Refresh.
  EXPECT_FALSE(List().GetChild(row)->activeSelf());
  EXPECT_EQ(RowOf(1), -1) << "the lifted policy waits for the next opening";
  Stage("ShowPanel/Palace").GetComponent<tess::PalaceControl>()->Refresh();
  EXPECT_NE(RowOf(1), -1);
}

TEST_F(PalaceRulerTest, EnactingCostsTheRulersPriceAndGrantsNothing) {
  const auto& conf = *tess::ConfManager::Instance().PolicyItem1s.at(4);
  Open();
  ASSERT_TRUE(Vesk().Master().IsLeader());
  EXPECT_TRUE(At("Box/Master").activeSelf());
  EXPECT_FALSE(At("Box/Costar").activeSelf());
  EXPECT_EQ(TextAt(At("Box/Master/Info/Stable/Value")), std::to_string(force_->stable));
  EXPECT_EQ(TextAt(At("Box/Master/Info/Popul/Value")), tess::data::DescribeTool::ValueAddUnit(force_->popul));
  EXPECT_EQ(Listed(), Offered(Vesk(), *force_));
  Look("palace_ruler");
  const int row = RowOf(4);
  EXPECT_EQ(TextAt(*List().GetChild(row), "Cost"), tess::data::DescribeTool::GetCostDesc(conf.mbuild_cost));
  // Read before the click because a ruler's policy is paid from the force: key 2003 of the cost
  // comes off its gdp, while the master's own money and merit stay as they were.
  const int gdp = force_->gdp;
  Click(*List().GetChild(row));
  ClickPopupButton(0);
  EXPECT_EQ(force_->gdp, gdp - conf.mbuild_cost.at(2003));
  EXPECT_EQ(Prop(MasterPropType::Money), 10000);
  EXPECT_EQ(Prop(MasterPropType::Merit), 3);
  EXPECT_TRUE(force_->policys.contains(4));
  // Policy 3 is not in force once policy 4 is enacted.
  EXPECT_FALSE(force_->policys.contains(3));
}

TEST_F(PalaceSubjectTest, ADonationGainsWithinItsRangeTheHighEndLeftOut) {
  Open();
  // The range is [5, 11) in effect: a roll of 5 gains 5, while a roll of 11 gains 10. Over the two
  // rounds favour goes from 7 to 12 to 22 and money from 10000 to 9900 to 9800.
  for (const auto& [roll, gain] : std::vector<std::pair<int, int>>{{5, 5}, {11, 10}}) {
    // Read again in each round, since the previous donation has already changed both values and
    // the popup must show the current one.
    const int favor = Prop(MasterPropType::Favor);
    const int money = Prop(MasterPropType::Money);
    Click(At("Box/Spend/Donate"));
    ASSERT_TRUE(Popup().IsShow());
    EXPECT_EQ(PopupButtons(), 3);
    EXPECT_NE(PopupText().find(std::to_string(favor)), std::string::npos);
    // The roll has to be queued before the button is clicked, because the gain is drawn on
    // confirming.
    tess::RandomSource::Instance().Script({roll});
    ClickPopupButton(0);  // gain_value [5, 11]
    EXPECT_EQ(Prop(MasterPropType::Favor), favor + gain);
    EXPECT_EQ(Prop(MasterPropType::Money), money - 100);
    EXPECT_EQ(LastToast(), tess::data::DescribeTool::GetGainDesc(6, gain));
    EXPECT_FALSE(Popup().IsShow());
  }
  // Relief raises repute, so its popup tells the repute the master has, not the favour.
  SetProp(MasterPropType::Impact, 77);
  // Two clearly different numbers are used, so finding 77 and not 31 in the text tells which
  // property the popup read.
  SetProp(MasterPropType::Favor, 31);
  Click(At("Box/Spend/Relief"));
  EXPECT_EQ(PopupTitle(), LanguageTool::Get("FormInfo_HandleRelief_Title"));
  EXPECT_NE(PopupText().find("77"), std::string::npos) << PopupText();
  EXPECT_EQ(PopupText().find("31"), std::string::npos) << PopupText();
  Look("palace_relief");
  SetProp(MasterPropType::Money, 0);
  const int impact = Prop(MasterPropType::Impact);
  ClickPopupButton(0);
  EXPECT_TRUE(Popup().IsShow()) << "an unpaid relief keeps the popup";
  EXPECT_EQ(Prop(MasterPropType::Impact), impact);
}

TEST_F(PalaceSubjectTest, TheForcePopupShowsTheForce) {
  Open();
  Click(At("Box/Costar/Buttons/Force"));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(PopupTitle(), force_->Name());
  EXPECT_EQ(PopupText(), force_->Desc());
  // This popup just informs, so it has no action buttons.
  EXPECT_EQ(PopupButtons(), 0);
}

TEST_F(PalaceSubjectTest, AllSignsAreGroupedByFamilyLevel) {
  Open();
  Click(At("Box/Costar/Buttons/Sign"));
  ASSERT_TRUE(At("Fsign").activeSelf());
  auto& list = *At("Fsign/Box/Scroll/Viewport/Content").GetComponent<tess::ListControl>();
  const auto& conf = tess::ConfManager::Instance();
  const auto& families = conf.FamilyLevels.at(force_->level);
  // Each family level takes two children of the list, a header and then its grid. Group k has its
  // header at 2 * k and its grid at 2 * k + 1, so the second group uses children 2 and 3.
  int k = 0;
  for (const auto& [level, family] : families) {
    // Uses at, so a family level without signs in the table ends the test with an exception
    // instead of being skipped.
    const auto& signs = conf.MasterSign2s.at(force_->level).at(level);
    EXPECT_EQ(TextAt(*list.GetChild(2 * k), "Text"),
              LanguageTool::Get(family->name) + "(" + std::to_string(signs.size()) + ")");
    ++k;
  }
  Look("palace_signs");
  // Child 1 is the grid of the first group, so its first cell must match the first sign of the
  // first level in the sign table.
  auto& grid = *list.GetChild(1)->GetComponent<tess::ListControl>();
  Click(*grid.GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  const auto& first = conf.MasterSign2s.at(force_->level).begin()->second.front();
  EXPECT_EQ(PopupTitle(), LanguageTool::Get(first->name));
  EXPECT_EQ(PopupText(), tess::data::DescribeTool::GetSignDesc(*first));
}

TEST_F(PalaceSubjectTest, AnAnnulledPolicyLeavesItsGroupCountAsDrawn) {
  // Leaves a single policy in force, so there is exactly one group, with header 0 and grid 1, and
  // its count must read (1).
  force_->policys = {1};
  Open();
  Click(At("Box/Costar/Buttons/Policy"));
  ASSERT_TRUE(At("Policy").activeSelf());
  auto& list = *At("Policy/Box/Scroll/Viewport/Content").GetComponent<tess::ListControl>();
  const auto& conf = *tess::ConfManager::Instance().PolicyItem1s.at(1);
  // Kept for the end of the test, where the header must still show this old count after the policy
  // is gone.
  const std::string header = TextAt(*list.GetChild(0), "Text");
  EXPECT_EQ(header, LanguageTool::Get(tess::ConfManager::Instance().PolicyKinds.at(conf.kind)->name) + "(1)");
  // The count is tested first so that child 2 is not asked for when it does not exist. A hidden
  // leftover row is accepted as well.
  EXPECT_FALSE(list.ChildCount() > 2 && list.GetChild(2)->activeSelf()) << "kinds with nothing in force get no rows";
  auto& grid = *list.GetChild(1)->GetComponent<tess::ListControl>();
  Click(*grid.GetChild(0));
  ASSERT_TRUE(Popup().IsShow());
  EXPECT_EQ(PopupText(), tess::data::DescribeTool::GetPolicyDesc(conf));
  Look("palace_annul");
  ClickPopupButton(0);
  EXPECT_FALSE(force_->policys.contains(1));
  EXPECT_EQ(Prop(MasterPropType::Money), 10000 - conf.cannul_cost.at(2)) << "a subject pays the subject's price";
  EXPECT_EQ(Prop(MasterPropType::Merit), 3) << "annulment gives no reward";
  // Annulling hides the cell but does not redraw the group, so the header keeps its text.
  EXPECT_FALSE(grid.GetChild(0)->activeSelf());
  EXPECT_EQ(TextAt(*list.GetChild(0), "Text"), header);
  EXPECT_EQ(LastToast(), tess::PlaceholderText::Fill(LanguageTool::Get("ForceDelPolicy"),
                                                     {force_->Name(), LanguageTool::Get(conf.name)}));
}

// The default story's palace tables: every option names texts that exist and a gain that can be had.
TEST_F(PalaceSubjectTest, TheShippedPalaceTablesLoadAndResolve) {
  const auto& conf = tess::ConfManager::Instance();
  // Treats a text as missing when the lookup hands back the key itself. A text that is equal to
  // its own key would therefore count as missing.
  const auto resolves = [](const std::string& key) { return LanguageTool::Get(key) != key; };
  for (const int oprt : {1, 2}) {
    // An ASSERT here, because the at calls below would throw on a missing entry instead of giving
    // a readable failure.
    ASSERT_TRUE(conf.PalaceOprts.contains(oprt));
    EXPECT_TRUE(resolves(conf.PalaceOprts.at(oprt)->name));
    EXPECT_TRUE(resolves(conf.PalaceOprts.at(oprt)->desc));
    ASSERT_TRUE(conf.PalaceOpts.contains(oprt));
    EXPECT_FALSE(conf.PalaceOpts.at(oprt).empty());
    for (const auto& [id, opt] : conf.PalaceOpts.at(oprt)) {
      EXPECT_TRUE(resolves(opt->name)) << opt->name;
      EXPECT_FALSE(tess::data::DescribeTool::GetCostDesc(opt->cost).empty()) << "option " << id << " is free";
      // Must stop the test on failure, since both elements are indexed next.
      ASSERT_EQ(opt->gain_value.size(), 2u);
      // Strictly less, because the high end is left out of the draw: a range such as [5, 5] would
      // hold no value to gain.
      EXPECT_LT(opt->gain_value[0], opt->gain_value[1]);
      EXPECT_TRUE(conf.MasterProps.contains(opt->gain_key)) << "option " << id << " gains no property";
    }
  }
  for (const char* form : {"BuildPolicy", "HandleDonate", "HandleRelief"}) {
    ASSERT_TRUE(conf.FormInfos.contains(form)) << form;
    EXPECT_TRUE(resolves(conf.FormInfos.at(form)->title)) << form;
    EXPECT_TRUE(resolves(conf.FormInfos.at(form)->content)) << form;
  }
  for (const auto& [id, policy] : conf.PolicyItem1s) {
    EXPECT_TRUE(resolves(policy->name) && resolves(policy->desc)) << "policy " << id;
    EXPECT_TRUE(conf.PolicyKinds.contains(policy->kind)) << "policy " << id;
    EXPECT_FALSE(policy->costar_gain.empty()) << "a subject's proposal of policy " << id << " earns nothing";
    // An excluded policy is looked up by id when the row shows its name, so each id has to exist
    // in the table.
    for (int other : policy->mutex) EXPECT_TRUE(conf.PolicyItem1s.contains(other)) << "policy " << id;
  }
}

}  // namespace
}  // namespace flow_test
