// The rise in title: offered only while the merit reaches the cost, accepted through the popup's
// one button, which pays the merit, raises the sign and the family level, writes the note and
// saves the life.

#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/HandlerFixture.h"
#include "foundation/PlaceholderText.h"
#include "life/FamilyData.h"
#include "life/FamilyPropType.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "ui/FormManager.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::data::MasterPropType;

// Prepares a master who holds a title that can still rise, so each test only has to set the merit
// around that title's cost. The chosen row is shared as sign, and the notes written during the
// test are collected.
class SignUpgradeHandlerTest : public HandlerFixture {
 protected:
  void SetUp() override {
    HandlerFixture::SetUp();
    auto& master = Vesk().Master();
    // Titles are grouped by the level of the master's force, so the level has to be known before a
    // title can be looked up.
    level = master.GetForce()->level;
    // A title of this level that has a next one.
    for (const auto& [id, row] : tess::ConfManager::Instance().MasterSign1s.at(level)) {
      // An up_next of 0 marks a title with nothing above it. The first row that has a successor is
      // taken, whichever id that is, so the test does not depend on a fixed one.
      if (row->up_next > 0) {
        sign = row;
        break;
      }
    }
    ASSERT_NE(sign, nullptr);
    // The master is given the chosen title, so that the costs in sign are the ones the handler
    // meets.
    master.UpdProp(static_cast<int>(MasterPropType::Sign), sign->id);
    notes_id = Vesk().OnNoteNotify.Add([this](const std::string& note) { notes.push_back(note); });
  }
  // The listener captures this, so it is removed before the test object goes.
  void TearDown() override { Vesk().OnNoteNotify.Remove(notes_id); }

  void SetMerit(int merit) { Vesk().Master().UpdProp(static_cast<int>(MasterPropType::Merit), merit); }
  int Prop(MasterPropType prop) const { return Vesk().Master().GetProp(prop); }

  int level = 0;
  std::shared_ptr<const tess::MasterSign> sign;
  std::vector<std::string> notes;
  int notes_id = 0;
};

TEST_F(SignUpgradeHandlerTest, MeritOneBelowTheCostShowsNothingAndTheQueueGoesOn) {
  // One below the cost is the highest merit that must still be refused.
  SetMerit(sign->up_cost - 1);
  Raise("SignUpgrade");
  // A second event of another kind is queued behind the refused one; its title on the popup proves
  // that the refusal showed nothing and did not hold the queue.
  Raise("MemoryWake", {{"id", 1001}});
  EXPECT_TRUE(Shown("Popup"));
  EXPECT_EQ(Text("Popup/Box/Title"), LanguageTool::Get("FormInfo_MemoryWake_Title")) << "the next event came at once";
  EXPECT_EQ(Prop(MasterPropType::Sign), sign->id);
}

TEST_F(SignUpgradeHandlerTest, AcceptingPaysTheMeritRaisesSignAndFamilyLevelNotesAndSaves) {
  // The surplus of 5 must be what is left after paying, which tells a deduction from a reset to
  // zero.
  SetMerit(sign->up_cost + 5);
  Raise("SignUpgrade");
  ASSERT_TRUE(Shown("Popup"));
  const auto& conf = tess::ConfManager::Instance();
  // The next title is found by force level and then by up_next, and its own level picks the
  // family's row. All are looked up before the button is pressed, because accepting changes the
  // master's title.
  const auto next = conf.MasterSign1s.at(level).at(sign->up_next);
  const auto family = conf.FamilyLevels.at(level).at(next->level);
  EXPECT_EQ(Text("Popup/Box/Title"), LanguageTool::Get("FormInfo_SignUpgrade_Title"));
  EXPECT_EQ(Text("Popup/Box/Body/Scroll/Viewport/Content"),
            tess::PlaceholderText::Format(LanguageTool::Get("FormInfo_SignUpgrade_Content"), Vesk().Master().Name(),
                                          LanguageTool::Get(family->name), LanguageTool::Get(next->name)));
  ASSERT_EQ(Buttons("Popup"), 1);
  EXPECT_FALSE(game().Find("Canvas/StagePanel/ShowPanel/Popup/Box/Close")->activeSelf()) << "no way out but the button";
  // The open popup counts as an open form; the same check after the press shows that closing it
  // clears that state.
  EXPECT_TRUE(tess::FormManager::Instance().CheckOpen());

  PressButton("Popup", 0);
  EXPECT_FALSE(Shown("Popup"));
  EXPECT_FALSE(tess::FormManager::Instance().CheckOpen());
  EXPECT_EQ(Prop(MasterPropType::Sign), sign->up_next);
  EXPECT_EQ(Prop(MasterPropType::Merit), 5);
  EXPECT_EQ(Vesk().Family().GetProp(tess::data::FamilyPropType::Level), family->level);
  EXPECT_EQ(notes, (std::vector<std::string>{
                       tess::PlaceholderText::Format(LanguageTool::Get("SignUpgradeNote"), LanguageTool::Get(next->name))}));
  const int slot = tess::ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  // Loading replaces the life in memory with the stored one, so the title checked next can only be
  // the new one if accepting saved it.
  Vesk().Load(slot);  // what the settings store holds
  EXPECT_EQ(Prop(MasterPropType::Sign), sign->up_next);
}

// Both events are queued while the merit is still enough for one. The condition is tested again
// when the second is handled: the first has taken the whole cost, so the merit is then 0.
TEST_F(SignUpgradeHandlerTest, ASecondQueuedRiseShowsOnlyWhenTheMeritLeftStillReachesTheNextCost) {
  SetMerit(sign->up_cost);  // enough for one title only
  Raise("SignUpgrade");
  Raise("SignUpgrade");
  ASSERT_TRUE(Shown("Popup"));
  PressButton("Popup", 0);
  // Ample frames for the second event to be handled, so the hidden popup means that it was refused
  // and not that it is still waiting.
  game().StepFrames(10);
  EXPECT_FALSE(Shown("Popup")) << "the second finds too little merit";
  EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
}  // namespace flow_test
