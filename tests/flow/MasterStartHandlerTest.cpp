// The opening story of a new life: the start flow's lines, each formatted by its kind, revealed
// in the story panel whose one button ends the event and shows the new life's own chronicle.

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "config/StoryBorn.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/HandlerFixture.h"
#include "flow/StageManager.h"
#include "life/ConfRowMaker.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/RecordData.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/FormManager.h"
#include "ui/ReportUI.h"
#include "ui/VeskControl.h"

namespace flow_test {
namespace {

using tess::LanguageTool;

class MasterStartHandlerTest : public HandlerFixture {
 protected:
  void SetUp() override { Enter(); }
  // The story as revealed, once every line is out.
  std::string Story() {
    EXPECT_TRUE(game().StepUntil([this] { return Panel("Flow").GetComponent<tess::FlowControl>()->PendingLines() == 0; }, 10));
    return Text("Flow/Box/Body/Scroll/Viewport/Content");
  }
  bool ResultShown() const { return Stage().ResultControl && Stage().ResultControl->IsShow(); }
  int ChronicleLines() const { return Stage().VeskControl->ReportUI->LineCount(); }
  void Click(const std::string& path) {
    auto* object = game().Find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    Press(*object);
  }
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
  const std::string shown = Story();
  for (const std::string& line : {"year " + std::to_string(Vesk().Year()), "name " + Vesk().Master().Name(),
                                 std::string("plain {0}")}) {
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
  }
  EXPECT_EQ(shown.find("memory"), std::string::npos) << "a line without its memory is left out: " << shown;
  ASSERT_EQ(Buttons("Flow"), 1);
  CloseStory();
  EXPECT_FALSE(tess::FormManager::Instance().CheckOpen());
  Raise("MemoryWake", {{"id", 1001}});
  EXPECT_TRUE(Shown("Popup")) << "the queue goes on after the story";
}

TEST_F(MasterStartHandlerTest, TheShippedOpeningLeavesOutTheLinesWhoseForceOrMemoryIsMissing) {
  const std::string force_line = LanguageTool::Get("MasterFlow_1_2");
  const std::string memory_line = LanguageTool::Get("MasterFlow_1_4");
  const auto head = [](const std::string& text) { return text.substr(0, text.find("{0}")); };
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "no force, no memory" : "force and memory");
    if (!missing) {
      // A life of its own, entered as the first was, in the same scene.
      const auto& conf = tess::ConfManager::Instance();
      ASSERT_TRUE(tess::GameControl::Instance()->ChangeView(
          tess::GameView::Stage2, std::vector<int>{conf.GetConstInt("DefaultSaveIndex"), conf.GetConstInt("DefaultStartStory"),
                                                   conf.GetConstInt("DefaultStartBorn")}));
    }
    // Before the queue hands out the life's first event.
    auto& master = Vesk().Master();
    master.memorys.clear();
    if (missing) {
      Vesk().Family().force = -1;  // a force the world does not have
    } else {
      master.memorys.insert(1001);
    }
    game().StepFrames(3);
    ASSERT_TRUE(Shown("Flow"));
    const std::string shown = Story();
    EXPECT_EQ(shown.find("{0}"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(head(force_line)) != std::string::npos, !missing) << shown;
    EXPECT_EQ(shown.find(head(memory_line)) != std::string::npos, !missing) << shown;
    EXPECT_NE(shown.find(LanguageTool::Get("MasterFlow_1_3")), std::string::npos) << "the plain lines stay";
    if (!missing) {
      EXPECT_NE(shown.find(Vesk().Master().GetForce()->Name()), std::string::npos);
      EXPECT_NE(shown.find(LanguageTool::Get(tess::ConfManager::Instance().MemoryItem1s.at(1001)->name)), std::string::npos);
    }
    CloseStory();
  }
}

TEST_F(MasterStartHandlerTest, ASecondLifeStartedFromTheHubOpensWithOnlyItsOwnChronicle) {
  game().StepFrames(3);
  CloseStory();
  // The first life runs a few years and ends; its result panel leads back to the hub.
  for (int year = 0; year < 3; ++year) ASSERT_TRUE(Stage().NextYear());
  const int first_lines = ChronicleLines();
  ASSERT_GT(first_lines, 0);
  Vesk().Master().DoDeath(tess::data::MasterDeathType::老死);
  for (int i = 0; i < 40 && !ResultShown(); ++i) {
    // The years' own events come first; they are put aside unanswered.
    if (Stage().PopupControl->IsShow()) Stage().PopupControl->Close();
    if (Stage().FlowControl->IsShow()) Stage().FlowControl->Close();
    game().StepFrames(6);
  }
  ASSERT_TRUE(ResultShown());
  tess::data::DataManager::Instance().SpaceData().SetFirst(1);  // not the preface: the hub
  Click("Canvas/StagePanel/ShowPanel/Result/Box/Buttons/SpaceButton");
  ASSERT_TRUE(Visible("Canvas/StartPanel"));
  if (Visible("Canvas/StartPanel/ShowPanel/Popup")) {
    // The returned score, taken without the advert.
    Press(*game().Find("Canvas/StartPanel/ShowPanel/Popup/Box/Buttons")->GetChild(1));
  }

  // The second life: the first birth that costs nothing.
  Click("Canvas/StartPanel/Space/StartButton");
  auto& conf = tess::ConfManager::Instance();
  int free = 0;
  for (const auto& [id, born] : conf.StoryBorns.at(conf.GetConstInt("DefaultStartStory"))) {
    if (born->cost == 0) break;
    ++free;
  }
  Press(*game().Find("Canvas/StartPanel/ShowPanel/Born/Box/List")->GetChild(static_cast<std::size_t>(free)));
  ASSERT_TRUE(Visible("Canvas/StagePanel"));
  game().StepFrames(3);
  ASSERT_TRUE(Shown("Flow"));
  CloseStory();
  const auto& notes = Vesk().Record().notes;
  EXPECT_EQ(ChronicleLines(), static_cast<int>(notes.size())) << "the first life had " << first_lines << " lines";
  EXPECT_LT(ChronicleLines(), first_lines + static_cast<int>(notes.size()));
}

}  // namespace
}  // namespace flow_test
