// The year's historical events walked in one event: an event whose check fails is passed over,
// and confirming one applies it, notes it and shows the next.

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/PopupHandlerFixture.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace flow_test {
namespace {

class EventHistoryHandlerTest : public PopupHandlerFixture {
 protected:
  // Three events in this year; the one at index `failing` needs an event that never happened.
  void Year(int failing) {
    auto& list = tess::ConfManager::Instance().EventHists[Vesk().Year()];
    list.clear();
    for (int i = 0; i < 3; ++i) {
      auto row = std::make_shared<tess::EventHist>();
      row->id = 9001 + i;
      row->year = Vesk().Year();
      row->name = "史事" + std::to_string(i);
      row->desc = "史载其事" + std::to_string(i);
      row->button = "FormBtn_Know";
      if (i == failing) row->pre_lmt = {999999};
      list.push_back(row);
    }
    Raise("EventHistory", {{"index", 0}});
  }
  bool Applied(int i) const { return Vesk().World().hists.contains(9001 + i); }
};

TEST_F(EventHistoryHandlerTest, AFailingFirstEventShowsNothingThatYear) {
  Year(0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Applied(1));
}

TEST_F(EventHistoryHandlerTest, ConfirmingAnEventAppliesItAndShowsTheNextThatHolds) {
  Year(1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Title(), "史事0");
  Press(0);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Title(), "史事2") << "the second fails its check";
  EXPECT_TRUE(Applied(0));
  EXPECT_FALSE(Applied(1));
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Applied(2));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"史载其事0", "史载其事2"}));
  EXPECT_FALSE(Vesk().World().Changed()) << "saved";
}

}  // namespace
}  // namespace flow_test
