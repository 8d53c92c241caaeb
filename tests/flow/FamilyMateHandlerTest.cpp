// Marriages proposed for a man and a woman of the family: accepted, the newcomer joins with the
// next ident and both spouse fields name each other; declined, nothing changes.

#include "flow/PopupHandlerFixture.h"
#include "flow/HandlerText.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

class FamilyMateHandlerTest : public PopupHandlerFixture {
 protected:
  // The member is already in the family when the event is raised; the newcomer is known only to
  // the event until the marriage is accepted.
  struct Pair {
    std::shared_ptr<tess::data::CostarData> member, newcomer;
  };
  // A wife for a son (FamilyMateF) or a husband for a daughter (FamilyMateM), raised.
  Pair Propose(bool wife_joins) {
    auto member = wife_joins ? Member(9, 1, 20) : Member(10, 0, 18);
    auto newcomer = wife_joins ? Member(11, 0, 18) : Member(12, 1, 20);
    // Only the member is added. Adding the newcomer here too would hide whether accepting brings
    // them in.
    EXPECT_TRUE(Vesk().Family().AddCostar(member));
    // The event names its two people by sex, not by role, so the member is "male" when a wife
    // joins and "female" when a husband does.
    const auto& male = wife_joins ? member : newcomer;
    const auto& female = wife_joins ? newcomer : member;
    Raise(wife_joins ? "FamilyMateF" : "FamilyMateM", {{"male", male}, {"female", female}});
    return {member, newcomer};
  }
};

TEST_F(FamilyMateHandlerTest, AnAcceptedMarriageBringsTheNewcomerInAsSpouseSavedAndNoted) {
  for (const bool wife_joins : {true, false}) {
    SCOPED_TRACE(wife_joins ? "FamilyMateF" : "FamilyMateM");
    const auto [member, newcomer] = Propose(wife_joins);
    ASSERT_TRUE(Shown());
    const auto& male = wife_joins ? member : newcomer;
    const auto& female = wife_joins ? newcomer : member;
    // The Sign shown is the family member's: the man's when a wife joins, the woman's when a
    // husband joins. The order of the arguments differs accordingly.
    const std::string head = wife_joins ? tess::HandlerText::Get("FormInfo_FamilyMateF_Content", male->Sign(),
                                                                 male->Name(), female->Name())
                                        : tess::HandlerText::Get("FormInfo_FamilyMateM_Content", male->Name(),
                                                                 female->Sign(), female->Name());
    EXPECT_EQ(Content(), head + "\n\n" + male->Name() + ":\n" + male->Simple() + "\n\n" + female->Name() + ":\n" +
                             female->Simple());
    // Taken before the press. The member was the last one added, so the newcomer should get the
    // ident right after: a son with ident 5 would get a wife with ident 6.
    const int next = member->ident + 1;
    // Notes pile up over the two passes, so the check below is for one more note and not for a
    // fixed number.
    const auto notes = Notes().size();
    Press(0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(newcomer->ident, next);
    // Compares pointers: the family has to hold the very object the event carried, not a copy.
    EXPECT_EQ(Vesk().Family().GetCostar(next), newcomer);
    EXPECT_EQ(member->spouse, newcomer->ident);
    EXPECT_EQ(newcomer->spouse, member->ident);
    EXPECT_FALSE(Vesk().Family().Changed()) << "the family was saved";
    ASSERT_EQ(Notes().size(), notes + 1);
    EXPECT_EQ(Notes().back(), tess::HandlerText::Get("CostarMateNote", member->Sign(), member->Name(), newcomer->Name()));
  }
}

TEST_F(FamilyMateHandlerTest, ADeclinedMarriageChangesNothing) {
  for (const bool wife_joins : {true, false}) {
    const auto [member, newcomer] = Propose(wife_joins);
    // Counted after Propose has added the member, so an equal count after the press means that the
    // newcomer stayed out.
    const auto members = Vesk().Family().costars.size();
    ASSERT_TRUE(Shown());
    Press(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Vesk().Family().costars.size(), members);
    // A spouse of 0 means unmarried, since the field otherwise holds the ident of the other.
    EXPECT_EQ(member->spouse, 0);
    EXPECT_TRUE(Notes().empty());
  }
}

}  // namespace
}  // namespace flow_test
