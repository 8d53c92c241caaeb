// An awakened memory: a notice with the memory's name and one button; nothing changes.

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/HandlerFixture.h"
#include "foundation/PlaceholderText.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

using MemoryWakeHandlerTest = HandlerFixture;

TEST_F(MemoryWakeHandlerTest, ShowsTheMemoryAndItsButtonOnlyCloses) {
  // The row is held by its own pointer, so the expected text further down is built from the same
  // table entry the event names by id.
  const auto memory = tess::ConfManager::Instance().MemoryItem1s.at(1001);
  int notes = 0;
  // The counter is attached before the event is raised, so the zero checked at the end covers both
  // the showing of the popup and the press of its button.
  const int id = Vesk().OnNoteNotify.Add([&](const std::string&) { ++notes; });
  Raise("MemoryWake", {{"id", 1001}});
  ASSERT_TRUE(Shown("Popup"));
  EXPECT_EQ(Text("Popup/Box/Body/Scroll/Viewport/Content"),
            tess::PlaceholderText::Format(tess::LanguageTool::Get("FormInfo_MemoryWake_Content"),
                                          tess::LanguageTool::Get(memory->name)));
  PressButton("Popup", 0);
  EXPECT_FALSE(Shown("Popup"));
  EXPECT_EQ(notes, 0);
  Vesk().OnNoteNotify.Remove(id);
}

// The id has no row in the memory table; the popup must stay hidden after the event has had its
// frames.
TEST_F(MemoryWakeHandlerTest, AnUnknownMemoryShowsNothing) {
  Raise("MemoryWake", {{"id", 999999}});
  EXPECT_FALSE(Shown("Popup"));
}

}  // namespace
}  // namespace flow_test
