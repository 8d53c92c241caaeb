// Appointment to an offered post and promotion to the next career level: which posts count as
// civil or military, the re-check when the event is handled, and what accepting changes.

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/HandlerFixture.h"
#include "foundation/PlaceholderText.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using tess::LanguageTool;
using tess::data::MasterPropType;

// Adds to the common fixture a record of the notes written during a test, and short access to the
// master's properties. Tests set the post and scores directly, raise the event and compare the
// properties afterwards.
class PostUpgradeHandlerTest : public HandlerFixture {
 protected:
  void SetUp() override {
    HandlerFixture::SetUp();
    // Attached after the base set-up, so notes written while that runs are not in the list and a
    // test can compare the whole of it.
    notes_id = Vesk().OnNoteNotify.Add([this](const std::string& note) { notes.push_back(note); });
  }
  // The listener captures this and must not outlive the test object.
  void TearDown() override { Vesk().OnNoteNotify.Remove(notes_id); }

  void Set(MasterPropType prop, int value) { Vesk().Master().UpdProp(static_cast<int>(prop), value); }
  int Prop(MasterPropType prop) const { return Vesk().Master().GetProp(prop); }
  std::string Content() const { return Text("Popup/Box/Body/Scroll/Viewport/Content"); }

  std::vector<std::string> notes;
  int notes_id = 0;
};

// Walks the edges of both rules, the cost and the post's range, with one life for all cases.
TEST_F(PostUpgradeHandlerTest, ThePostDecidesWhichCareerScoreCounts) {
  const auto& levels = tess::ConfManager::Instance().CareerLevels;
  // The posts 40110 and 50110 are both tried against the cost of career level 1.
  const int cost = levels.at(1)->up_cost;
  struct Case {
    int post;
    int cscore;
    int mscore;
    bool shown;
  };
  // The score that counts is either exactly the cost, which is enough, or one below it, which is
  // not. The other score is 9999 in the failing cases, to show that it cannot make up the
  // difference. 39999 and 60000 lie just outside the run of 4xxxx and 5xxxx posts, so even two
  // high scores show nothing.
  const std::vector<Case> cases = {
      {40110, cost, 0, true},       // civil, level 1
      {40110, cost - 1, 9999, false},  // civil counts only its own score
      {50110, 0, cost, true},       // military
      {50110, 9999, cost - 1, false},
      {60000, 9999, 9999, false},   // neither career
      {39999, 9999, 9999, false},
  };
  // All three properties are written in each round, because an accepted case leaves the master
  // with a new post and a reduced score.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.post) + " " + std::to_string(c.cscore) + " " + std::to_string(c.mscore));
    Set(MasterPropType::Post, c.post);
    Set(MasterPropType::Cscore, c.cscore);
    Set(MasterPropType::Mscore, c.mscore);
    Raise("PostUpgrade");
    EXPECT_EQ(Shown("Popup"), c.shown) << Prop(MasterPropType::Post) << " " << Prop(MasterPropType::Cscore) << " "
                                       << Prop(MasterPropType::Mscore);
    // An open popup would hold back the next case's event, so it is answered here. What accepting
    // changes is overwritten by the next round.
    if (Shown("Popup")) PressButton("Popup", 0);
  }
}

TEST_F(PostUpgradeHandlerTest, AcceptingPaysTheScoreAndTakesAPostOfTheNextLevel) {
  const auto& conf = tess::ConfManager::Instance();
  const auto level = conf.CareerLevels.at(1);
  Set(MasterPropType::Post, 40110);
  // Seven more than the cost, so that the score left afterwards tells paying the cost (7) from
  // resetting the score (0).
  Set(MasterPropType::Cscore, level->up_cost + 7);
  Raise("PostUpgrade");
  ASSERT_TRUE(Shown("Popup"));
  EXPECT_EQ(Text("Popup/Box/Title"), LanguageTool::Get("FormInfo_PostUpgrade_Title"));
  PressButton("Popup", 0);
  EXPECT_FALSE(Shown("Popup"));
  const int post = Prop(MasterPropType::Post);
  // Posts are grouped under 400 plus the level for the civil career: an up_next of 2 means group
  // 402. The check is for membership in the group, not for one id, so whichever of its posts was
  // picked passes.
  ASSERT_TRUE(conf.CareerItem2s.at(400 + level->up_next).contains(post)) << post;
  const auto picked = conf.CareerItem1s.at(post);
  EXPECT_EQ(Prop(MasterPropType::Cscore), 7);
  EXPECT_EQ(notes, (std::vector<std::string>{tess::PlaceholderText::Format(LanguageTool::Get("PostUpgradeNote"),
                                                                           LanguageTool::Get(picked->name))}));
}

// Here the post comes with the event, so the exact id can be expected, unlike in a promotion.
TEST_F(PostUpgradeHandlerTest, AnOfferedPostIsTakenOnAccept) {
  const auto& conf = tess::ConfManager::Instance();
  const tess::ConfPtr<tess::CareerItem> post = conf.CareerItem1s.at(40211);
  Raise("PostAppoint", {{"conf", post}});
  ASSERT_TRUE(Shown("Popup"));
  // The last two digits of the post's level are the career level: 402 gives 2.
  const auto level = conf.CareerLevels.at(post->level % 100);
  EXPECT_EQ(Content(), tess::PlaceholderText::Format(LanguageTool::Get("FormInfo_PostAppoint_Content"), Vesk().Master().Name(),
                                                     LanguageTool::Get(level->name), LanguageTool::Get(post->name)));
  ASSERT_EQ(Buttons("Popup"), 1);
  PressButton("Popup", 0);
  EXPECT_EQ(Prop(MasterPropType::Post), 40211);
  EXPECT_EQ(notes.size(), 1u);
}

// The first event lacks its "conf" argument. The second, a valid one of another kind, proves that
// the failed event was taken off the queue and does not block what follows.
TEST_F(PostUpgradeHandlerTest, AnOfferWithoutItsPostIsAnErrorThatShowsNothing) {
  Raise("PostAppoint");
  EXPECT_FALSE(Shown("Popup"));
  Raise("MemoryWake", {{"id", 1001}});
  EXPECT_TRUE(Shown("Popup")) << "the queue goes on";
}

}  // namespace
}  // namespace flow_test
