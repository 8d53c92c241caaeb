// The master's force has fallen: dying for it ends the life with death kind 8 and saves it;
// living on changes nothing. Both end the event.

#include "flow/ForceHandlerFixture.h"
#include "flow/HandlerText.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

class ForceDeathHandlerTest : public ForceHandlerFixture {
 protected:
  void RaiseFall() {
    self = Mine();
    enemy = Rival();
    ASSERT_NE(enemy, nullptr);
    Raise("ForceDeath", {{"self", self}, {"enemy", enemy}});
    ASSERT_TRUE(Shown());
  }
  std::shared_ptr<tess::data::ForceData> self, enemy;
};

TEST_F(ForceDeathHandlerTest, ShowsBothForcesAndDyingForTheFallenForceEndsTheLife) {
  RaiseFall();
  EXPECT_EQ(Title(), tess::LanguageTool::Get("FormInfo_ForceDeath_Title"));
  EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_ForceDeath_Content", self->Level(), self->Name(), enemy->Level(),
                                              enemy->Name()));
  EXPECT_EQ(ButtonText(0), tess::LanguageTool::Get("FormInfo_ForceDeath_First"));
  EXPECT_EQ(ButtonText(1), tess::LanguageTool::Get("FormInfo_ForceDeath_Second"));
  Press(0);
  EXPECT_EQ(Vesk().Master().death, static_cast<int>(tess::data::MasterDeathType::殉国));
  Reload();
  EXPECT_EQ(Vesk().Master().death, static_cast<int>(tess::data::MasterDeathType::殉国)) << "saved";
}

TEST_F(ForceDeathHandlerTest, LivingOnOnlyEndsTheEvent) {
  RaiseFall();
  Press(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Vesk().Master().Death());
}

}  // namespace
}  // namespace flow_test
