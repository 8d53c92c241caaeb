// Buying a post: the levels for sale, the price paid and saved before the appointment is offered.

#include <gtest/gtest.h>

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "foundation/RandomSource.h"
#include "foundation/ScopedRandom.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "screens/ChaseControl.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/ShowParam.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::data::MasterPropType;

// Exercises the purchase of a post end to end, from the rows offered to the popup that hands over
// the appointment. The fixture puts the panel on the stage, Open passes it a dirct and a callback
// that counts closings, and a click on a row starts the purchase. A successful purchase takes the
// money, saves and closes the panel first; the post itself changes only when the later popup is
// answered. The refusal tests check that money and panel stay as they were.
int P(MasterPropType p) { return static_cast<int>(p); }

// The activity panel opens the purchase; here a bare copy of its layout stands in for it.
class ChaseControlTest : public ScreenFixture {
 protected:
  // The base SetUp has to come first, because the panel is instantiated under a stage node looked
  // up through it.
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* panel = engine::GameObject::Instantiate("Panel/ChaseControl", &Stage("ShowPanel"));
    ASSERT_NE(panel, nullptr);
    chase_ = panel->GetComponent<tess::ChaseControl>();
    ASSERT_NE(chase_, nullptr);
  }
  void Open(int dirct) {
    chase_->Open(tess::ShowParam{{"dirct", dirct}}, [this] { ++closed_; });
    game().Step();
  }
  // The index counts the rows from 0 and is not a level id: row 1 is level 2 in the purchase test.
  // The child is dereferenced unchecked, so the row must exist.
  engine::GameObject& Row(int i) {
    return *chase_->gameObject().FindChild("Box/List/Viewport/Content")->GetComponent<tess::ListControl>()->GetChild(i);
  }
  static int Money() { return Vesk().Master().GetProp(MasterPropType::Money); }

  tess::ChaseControl* chase_ = nullptr;
  int closed_ = 0;
};

TEST_F(ChaseControlTest, TheLevelsForSaleWithWageAndPrice) {
  Open(4);
  EXPECT_EQ(TextAt(chase_->gameObject(), "Box/Title"), LanguageTool::Get("ChaseTitle"));
  EXPECT_EQ(TextAt(chase_->gameObject(), "Box/Notice"), LanguageTool::Get("ChaseNotice"));
  int i = 0;
  for (const auto& [id, level] : tess::ConfManager::Instance().CareerLevels) {
    // A level without a price gets no row, so the row index advances only past levels that are
    // sold.
    if (level->buy <= 0) continue;
    SCOPED_TRACE(id);
    EXPECT_TRUE(Row(i).activeSelf());
    EXPECT_EQ(TextAt(Row(i), "Name"), LanguageTool::Get(level->name));
    EXPECT_FALSE(Row(i).FindChild("Desc")->activeSelf());
    EXPECT_FALSE(Row(i).FindChild("Count")->activeSelf());
    EXPECT_EQ(TextAt(Row(i), "Point"), LanguageTool::Get("CareerWage") + ": " + std::to_string(level->wage));
    ++i;
  }
  EXPECT_EQ(i, 5) << "the story sells the five lowest levels";
  Look("chase");
}

TEST_F(ChaseControlTest, BuyingPaysAndSavesThenTheHandlerAppoints) {
  tess::ScopedRandom random;
  Vesk().Master().UpdProp(P(MasterPropType::Money), 1200);
  // Saving here clears the pending change made by setting the money, so the Changed check after
  // the click speaks for the purchase alone. The sum is 1200 - 1000 = 200.
  Vesk().Save();
  Open(5);
  tess::RandomSource::Instance().Script({15});  // weights 10 and 10: the second post of the level
  Click(Row(1));                                // level 2, 1000
  EXPECT_EQ(Money(), 200);
  EXPECT_FALSE(Vesk().Master().Changed()) << "saved before the appointment is offered";
  EXPECT_EQ(Vesk().Master().GetProp(MasterPropType::Post), 0) << "the handler appoints, not the panel";
  EXPECT_FALSE(chase_->gameObject().activeSelf());
  EXPECT_EQ(closed_, 1) << "the opener's close event ran";

  // The offer follows the closing of the panel, so frames have to pass before the popup can be
  // expected.
  game().StepFrames(5);
  ASSERT_TRUE(Popup().IsShow()) << "the appointment is offered";
  EXPECT_NE(Popup().ContentText->text().find(LanguageTool::Get("CareerItem_50211_Name")), std::string::npos);
  Look("chase_appoint");
  ClickPopupButton(0);
  EXPECT_EQ(Vesk().Master().GetProp(MasterPropType::Post), 50211);
  EXPECT_TRUE(Stage("Vesk/Funcs/Func11").activeSelf()) << "the military office opens";
}

TEST_F(ChaseControlTest, APriceThatCannotBePaidChangesNothing) {
  Vesk().Master().UpdProp(P(MasterPropType::Money), 300);
  Open(4);
  Click(Row(0));
  EXPECT_FALSE(LastToast().empty());
  EXPECT_EQ(Money(), 300);
  EXPECT_TRUE(chase_->gameObject().activeSelf());
  EXPECT_EQ(closed_, 0);
  // The same wait as after a successful purchase, so an offer that came late would still be
  // caught.
  game().StepFrames(5);
  EXPECT_FALSE(Popup().IsShow());
}

TEST_F(ChaseControlTest, ALevelWithoutPostsTakesNoMoney) {
  Vesk().Master().UpdProp(P(MasterPropType::Money), 5000);
  // Key 401 goes with the 4 given to Open and the first row. With 5000 in hand the refusal comes
  // from the empty level, which the limit toast confirms.
  tess::ConfManager::Instance().CareerItem2s.erase(401);
  Open(4);
  Click(Row(0));
  EXPECT_EQ(Money(), 5000);
  EXPECT_EQ(LastToast(), LanguageTool::Get("LimitNotSatisfy"));
  EXPECT_TRUE(chase_->gameObject().activeSelf());
}

}  // namespace
}  // namespace flow_test
