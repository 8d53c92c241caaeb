// The birth news: the birth line by the child's sex, one button that only closes it.

#include "flow/PopupHandlerFixture.h"
#include "flow/HandlerText.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

class FamilyBornHandlerTest : public PopupHandlerFixture {};

TEST_F(FamilyBornHandlerTest, TheBirthLineFollowsTheChildsSexAndTheButtonOnlyCloses) {
  struct Case {
    int sex;
    const char* line;
  };
  // Sex 0 expects the F line and sex 1 the M line. Both passes share one family, so the first
  // mother and child are still in it during the second.
  for (const Case c : {Case{0, "CostarBabyFNote"}, Case{1, "CostarBabyMNote"}}) {
    SCOPED_TRACE(c.line);
    auto mother = Member(3, 0, 30);
    auto child = Member(c.sex > 0 ? 9 : 10, c.sex, 0);
    ASSERT_TRUE(Vesk().Family().AddCostar(mother));
    ASSERT_TRUE(Vesk().Family().AddCostar(child));
    // Counted after both were added and anew in each pass, so the later comparison shows that the
    // popup itself adds nobody.
    const auto members = Vesk().Family().costars.size();
    Raise("FamilyBorn", {{"mother", mother}, {"child", child}});
    ASSERT_TRUE(Shown());
    // Built from the mother's Sign and name and the child's name, in that order.
    const std::string line = tess::HandlerText::Get(c.line, mother->Sign(), mother->Name(), child->Name());
    EXPECT_NE(Content().find(line), std::string::npos) << Content();
    EXPECT_NE(Content().find(child->Name() + ":\n" + child->Desc()), std::string::npos);
    Press(0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Vesk().Family().costars.size(), members);
    // Checked in both passes: closing the birth news writes no note.
    EXPECT_TRUE(Notes().empty());
  }
}

}  // namespace
}  // namespace flow_test
