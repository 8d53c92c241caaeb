// The ruler died and the master, the crown prince, succeeds: the popup's one button tells the
// succession, whose one button makes the master the ruler.

#include "config/ConfManager.h"
#include "flow/ForceHandlerFixture.h"
#include "flow/HandlerText.h"
#include "flow/LeaderDeath1Handler.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using tess::data::MasterPropType;
using LeaderDeath2HandlerTest = ForceHandlerFixture;

TEST_F(LeaderDeath2HandlerTest, TheCrownPrinceSucceeds) {
  SetProp(MasterPropType::Sign, 502);
  Raise("LeaderDeath2");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_LeaderDeath2_Content",
                                              tess::LeaderDeath1Handler::RulerTitle(Vesk().Master())));
  ASSERT_EQ(Popup().ButtonCount(), 1);
  Press(0);
  ASSERT_TRUE(StoryShown());
  const auto form = tess::ConfManager::Instance().GetForm("Actvty52Oprt");
  EXPECT_EQ(StoryTitle(), tess::LanguageTool::Get(form->title));
  ASSERT_EQ(StoryButtons(), 1);
  PressStory(0);
  EXPECT_FALSE(StoryShown());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Vesk().Master().IsLeader());
  Reload();
  EXPECT_TRUE(Vesk().Master().IsLeader()) << "saved";
}

}  // namespace
}  // namespace flow_test
