// The end of a life: the result panel opens with the life's result right after the death, and
// the queue holds every later event until the panel is left.

#include <memory>

#include "flow/HandlerFixture.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/ResultData.h"
#include "life/VeskData.h"
#include "ui/FormManager.h"
#include "ui/ResultControl.h"

namespace flow_test {
namespace {

using MasterDeathHandlerTest = HandlerFixture;

TEST_F(MasterDeathHandlerTest, DeathOpensTheResultPanelWithTheBuiltResultAndHoldsTheQueue) {
  Vesk().Master().DoDeath(tess::data::MasterDeathType::老死);
  const auto expected = Vesk().BuildResult();
  Vesk().DoEventNotify("MemoryWake", {{"id", 1001}});
  game().StepFrames(10);
  ASSERT_TRUE(Shown("Result"));
  EXPECT_FALSE(Shown("Popup")) << "events behind the death wait";
  EXPECT_TRUE(tess::FormManager::Instance().CheckOpen());
  const auto* panel = Panel("Result").GetComponent<tess::ResultControl>();
  const auto data = panel->GetParam<std::shared_ptr<tess::data::ResultData>>("data", nullptr);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(panel->GetParam<bool>("death", false));
  EXPECT_EQ(data->score, expected->score);
  EXPECT_EQ(data->age, expected->age);
  EXPECT_EQ(data->death, expected->death);
  EXPECT_EQ(Text("Result/Box/Title"), expected->Name());
  EXPECT_TRUE(game().Find("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/SpaceButton")->activeSelf());
  EXPECT_FALSE(game().Find("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/CloseButton")->activeSelf());
}

}  // namespace
}  // namespace flow_test
