// The family panel on the real stage: the living members and what the master can do with each,
// the family's studies, and the founding of a new one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

class FamilyControlTest : public ScreenFixture {
 protected:
  // A family of known members: the story's own, a concubine, a young son and a dead brother.
  void PrepareLife(tess::data::VeskData& vesk) override {
    auto& family = vesk.Family();
    family.costars.clear();
    // Added out of relation order, so the list's sorting shows.
    kSon = Add(family, 9, 1, 3);
    kConcubine = Add(family, 4, 0, 18);
    kDeadBrother = Add(family, 5, 1, 20);
    family.GetCostar(kDeadBrother)->death = vesk.Year() - 1;
    kFather = Add(family, 1, 1, 50);
    family.studys = {3, 8};
    vesk.Master().UpdProp(static_cast<int>(MasterPropType::Money), 5000);
  }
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
  int kFather = 0, kConcubine = 0, kSon = 0, kDeadBrother = 0;

  void OpenFamily() {
    View().OnFamilyClick();
    game().StepFrames(2);
    ASSERT_TRUE(Panel().IsShow());
  }
  tess::FamilyControl& Panel() const { return *Stage("ShowPanel/Family").GetComponent<tess::FamilyControl>(); }
  tess::FstudyControl& Fstudy() const { return *Stage("ShowPanel/Family/Fstudy").GetComponent<tess::FstudyControl>(); }
  tess::ListControl& Costars() const { return *Panel().CostarList; }
  tess::ListControl& Studys() const { return *Panel().StudyList; }
  tess::ListControl& Founds() const { return *Fstudy().ListControl; }
  static int Shown(const tess::ListControl& list) {
    int n = 0;
    for (int i = 0; i < list.ChildCount(); ++i) n += list.GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
  std::shared_ptr<CostarData> Member(int ident) const { return Vesk().Family().GetCostar(ident); }
  static int Prop(MasterPropType prop) { return Vesk().Master().GetProp(prop); }
};

TEST_F(FamilyControlTest, TheMembersTabListsTheLivingByRelation) {
  OpenFamily();
  Look("family_members");
  ASSERT_EQ(Shown(Costars()), 3);
  const auto father = Member(kFather), concubine = Member(kConcubine), son = Member(kSon);
  EXPECT_EQ(TextAt(*Costars().GetChild(0), "Name"), father->Name() + "(" + father->Sign() + ")");
  EXPECT_EQ(TextAt(*Costars().GetChild(1), "Name"), concubine->Name() + "(" + concubine->Sign() + ")");
  EXPECT_EQ(TextAt(*Costars().GetChild(2), "Name"), son->Name() + "(" + son->Sign() + ")");
  EXPECT_EQ(TextAt(*Costars().GetChild(2), "Count"), tess::LanguageTool::Get("AgeDesc") + ": 3");
  EXPECT_EQ(TextAt(*Costars().GetChild(2), "Point"), tess::LanguageTool::Get("CharDesc") + ": " + son->Char());
  EXPECT_EQ(TextAt(*Costars().GetChild(1), "Desc"), concubine->Face());
}

}  // namespace
}  // namespace flow_test
