// The master's force passed to a successor: news with one button that ends the event.

#include "flow/ForceHandlerFixture.h"
#include "flow/HandlerText.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using ForceInheritHandlerTest = ForceHandlerFixture;

TEST_F(ForceInheritHandlerTest, ShowsTheSuccessorAndItsOneButtonEndsTheEvent) {
  const auto self = Mine();
  const auto later = Rival();
  ASSERT_NE(later, nullptr);
  Raise("ForceInherit", {{"self", self}, {"later", later}});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_ForceInherit_Content", self->Level(), self->Name(), later->Level(),
                                              later->Name()));
  EXPECT_EQ(Popup().ButtonCount(), 1);
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Vesk().Master().Death());
}

}  // namespace
}  // namespace flow_test
