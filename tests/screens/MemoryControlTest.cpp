// The memories on the real stage: one switch per owned kind, the switches' states kept across
// opens, and the double click on the notice that shows or hides every kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/MemoryItem.h"
#include "config/LanguageTool.h"
#include "config/MemoryKind.h"
#include "engine/ui/Toggle.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "screens/MemoryControl.h"
#include "screens/PanelTool.h"
#include "screens/ScreenFixture.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace flow_test {
namespace {

using tess::ConfManager;
using tess::PanelTool;

// Drives the memory panel through real clicks and compares the active rows with the names in the
// config tables. Which kinds are hidden belongs to the panel and survives Close, so the tests
// toggle a switch, reopen and look again. The notice text is redrawn on open and after a double
// click but not after a single switch, which is why some tests call Reopen before they check it.
// Switches and memories follow the order in which the master's memories were gained.
class MemoryControlTest : public ScreenFixture {
 protected:
  static constexpr const char* kPanel = "ShowPanel/Memory";

  void PrepareLife(tess::data::VeskData& vesk) override {
    vesk.Master().memorys = {2001, 1001, 2002, 3001};  // kinds met in the order 2, 1, 3
    vesk.Master().Change();
  }
  void Open() {
    Click(Stage("Vesk/Funcs/Func5"));
    ASSERT_TRUE(Stage(kPanel).activeSelf());
  }
  // Closes through the panel's own method and opens with the menu button again, so the switches,
  // cells and notice are all redrawn from the kept state.
  void Reopen() {
    Panel().Close();
    Open();
  }
  tess::MemoryControl& Panel() { return *Stage(kPanel).GetComponent<tess::MemoryControl>(); }
  tess::ListControl& Kinds() { return *Stage(std::string(kPanel) + "/Box/Kinds").GetComponent<tess::ListControl>(); }
  tess::ListControl& Watch() {
    return *Stage(std::string(kPanel) + "/Box/List/Viewport/Content").GetComponent<tess::ListControl>();
  }
  engine::GameObject& Notice() { return Stage(std::string(kPanel) + "/Box/Notice"); }
  // Both clicks are sent with no frame step between them, so they fall close enough together to
  // count as one double click.
  void DoubleClick() {
    Click(Notice());
    Click(Notice());
  }
  // Reads one text per active row, in child order. Hidden rows are skipped because a list keeps
  // surplus rows instead of destroying them. An active row must own the named child with a Text on
  // it, as the result is dereferenced directly.
  static std::vector<std::string> Shown(tess::ListControl& list, const char* child) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.ChildCount(); ++i) {
      const engine::GameObject& row = *list.GetChild(i);
      if (row.activeSelf()) texts.push_back(row.FindChild(child)->GetComponent<engine::ui::Text>()->text());
    }
    return texts;
  }
  std::vector<std::string> ShownMemories() { return Shown(Watch(), "Name"); }
  std::vector<std::string> ShownKinds() { return Shown(Kinds(), "Label"); }
  // The index is the position of the switch, not a kind id: with the seeded order 2, 1, 3,
  // KindOn(0) reads kind 2 and KindOn(1) reads kind 1.
  bool KindOn(int i) { return Kinds().GetChild(i)->GetComponent<engine::ui::Toggle>()->isOn(); }
  static std::string Memory(int id) { return PanelTool::Text(ConfManager::Instance().MemoryItem1s.at(id)->name); }
  static std::string Kind(int kind) { return PanelTool::Text(ConfManager::Instance().MemoryKinds.at(kind)->name); }
  std::string NoticeText() { return TextAt(Notice(), "Text"); }
};

TEST_F(MemoryControlTest, EveryOwnedKindIsASwitchAndEveryMemoryACell) {
  Open();
  EXPECT_EQ(TextAt(Stage(std::string(kPanel) + "/Box/Title")), PanelTool::Text("MemoryTitle"));
  // Kind 2 comes first because 2001 was gained first, and 2002 adds no second switch for it.
  EXPECT_EQ(ShownKinds(), (std::vector<std::string>{Kind(2), Kind(1), Kind(3)}));
  EXPECT_TRUE(KindOn(0) && KindOn(1) && KindOn(2));
  EXPECT_EQ(ShownMemories(), (std::vector<std::string>{Memory(2001), Memory(1001), Memory(2002), Memory(3001)}));
  EXPECT_EQ(NoticeText(), PanelTool::Text("MemoryNotice2")) << "nothing hidden: a double click hides all";
  Look("memory");
}

TEST_F(MemoryControlTest, ASwitchRedrawsOnlyTheMemoriesAndItsStateOutlivesTheOpen) {
  Open();
  Click(*Kinds().GetChild(0));  // kind 2 off
  EXPECT_FALSE(Panel().IsShown(2));
  // Turning off kind 2 removes both 2001 and 2002, and the remaining two keep their relative
  // order.
  EXPECT_EQ(ShownMemories(), (std::vector<std::string>{Memory(1001), Memory(3001)}));
  EXPECT_EQ(NoticeText(), PanelTool::Text("MemoryNotice2")) << "the notice waits for the next open";

  Reopen();
  EXPECT_FALSE(Panel().IsShown(2)) << "drawing the switches fires none of them";
  EXPECT_FALSE(KindOn(0));
  EXPECT_TRUE(KindOn(1));
  EXPECT_EQ(ShownMemories(), (std::vector<std::string>{Memory(1001), Memory(3001)}));
  EXPECT_EQ(NoticeText(), PanelTool::Text("MemoryNotice1"));
}

TEST_F(MemoryControlTest, DoubleClicksShowEveryKindThenHideEveryKind) {
  Open();
  Click(*Kinds().GetChild(1));  // kind 1 off
  // The notice changes on the next open, so without this step it would still offer to hide
  // everything although kind 1 is off.
  Reopen();
  ASSERT_EQ(NoticeText(), PanelTool::Text("MemoryNotice1"));
  // With one kind hidden, the double click shows every kind. The next one finds nothing hidden and
  // so hides them all.
  DoubleClick();
  EXPECT_TRUE(KindOn(0) && KindOn(1) && KindOn(2));
  EXPECT_EQ(ShownMemories().size(), 4u);
  EXPECT_EQ(NoticeText(), PanelTool::Text("MemoryNotice2"));
  game().StepFrames(30);  // the next two clicks are a double click of their own
  DoubleClick();
  EXPECT_FALSE(KindOn(0) || KindOn(1) || KindOn(2));
  EXPECT_TRUE(ShownMemories().empty());
  EXPECT_EQ(NoticeText(), PanelTool::Text("MemoryNotice1"));
  EXPECT_EQ(ShownKinds().size(), 3u) << "hidden kinds keep their switches";
}

TEST_F(MemoryControlTest, ANewMemoryOfAHiddenKindStaysHiddenAndAKindNoLongerOwnedGoes) {
  Open();
  Click(*Kinds().GetChild(0));  // kind 2 off
  Panel().Close();
  auto& memorys = Vesk().Master().memorys;
  // The set is edited while the panel is closed, so the next open has to pick it up. 2003 joins
  // the hidden kind 2, 4001 brings in kind 4, and erasing 3001 removes the last memory of kind 3.
  memorys.insert(2003);
  memorys.insert(4001);
  memorys.erase(3001);
  Open();
  EXPECT_EQ(ShownKinds(), (std::vector<std::string>{Kind(2), Kind(1), Kind(4)}));
  EXPECT_FALSE(KindOn(0));
  // Position 2 held the switch of kind 3 before and now holds kind 4.
  EXPECT_TRUE(KindOn(2)) << "a kind met for the first time is shown";
  EXPECT_EQ(ShownMemories(), (std::vector<std::string>{Memory(1001), Memory(4001)}));
}

TEST_F(MemoryControlTest, AMemoryOpensItsDetailsWithOnlyTheCloseButton) {
  Open();
  // Cell 1 is memory 1001, second in the seeded order.
  Click(*Watch().GetChild(1));
  ASSERT_TRUE(Popup().IsShow());
  const auto& conf = *ConfManager::Instance().MemoryItem1s.at(1001);
  EXPECT_EQ(Popup().TitleText->text(), Memory(1001));
  EXPECT_EQ(Popup().ContentText->text(), tess::LanguageTool::Get(tess::data::DescribeTool::GetMemoryDesc(conf)));
  EXPECT_TRUE(Popup().CloseButton->activeSelf());
  // Buttons may exist as hidden children, so their active state is checked, not their number. A
  // list with no children passes too.
  for (int i = 0; i < Popup().ListControl->ChildCount(); ++i) {
    EXPECT_FALSE(Popup().ListControl->GetChild(i)->activeSelf()) << "button " << i;
  }
  Look("memory_detail");
}

}  // namespace
}  // namespace flow_test
