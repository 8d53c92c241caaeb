// The opening story of a new life: the start flow's lines, each formatted by its kind, revealed
// in the story panel whose one button ends the event.

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/ui/Text.h"
#include "flow/HandlerFixture.h"
#include "life/ConfRowMaker.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"

namespace flow_test {
namespace {

class MasterStartHandlerTest : public HandlerFixture {
 protected:
  void SetUp() override { Enter(); }
};

TEST_F(MasterStartHandlerTest, EachLineIsFormattedByItsKindAndTheButtonEndsTheStory) {
  using tess::data::testing::MakeRow;
  // The start flow, in place before the queue hands out the new life's first event.
  auto& flows = tess::ConfManager::Instance().MasterFlows[1];
  flows.clear();
  for (const char* row : {R"({"key": 1, "args": 1, "info": "year {0}"})", R"({"key": 1, "args": 2, "info": "name {0}"})",
                          R"({"key": 1, "args": 4, "info": "memory {0}"})", R"({"key": 1, "args": 5, "info": "plain {0}"})"}) {
    flows.push_back(MakeRow<tess::MasterFlow>(row));
  }
  Vesk().Master().memorys.clear();
  game().StepFrames(3);
  ASSERT_TRUE(Shown("Flow"));
  EXPECT_EQ(Text("Flow/Box/Title"), Vesk().Master().Name());
  EXPECT_TRUE(tess::FormManager::Instance().CheckOpen());
  ASSERT_TRUE(game().StepUntil([this] { return Panel("Flow").GetComponent<tess::FlowControl>()->PendingLines() == 0; }, 10));
  const std::string shown = Text("Flow/Box/Body/Scroll/Viewport/Content");
  for (const std::string& line : {"year " + std::to_string(Vesk().Year()), "name " + Vesk().Master().Name(),
                                 std::string("memory {0}"), std::string("plain {0}")}) {
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
  }
  ASSERT_EQ(Buttons("Flow"), 1);
  CloseStory();
  EXPECT_FALSE(tess::FormManager::Instance().CheckOpen());
  Raise("MemoryWake", {{"id", 1001}});
  EXPECT_TRUE(Shown("Popup")) << "the queue goes on after the story";
}

}  // namespace
}  // namespace flow_test
