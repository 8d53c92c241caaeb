// A relative's death: let be, it falls in this year; put off by a watched advert, it falls
// "AdsIncreaseAge" years later; an advert not ready or not watched to the end grants nothing.
// A handler that fails is reported as two "error" statistics and the queue goes on.

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "flow/PopupHandlerFixture.h"
#include "flow/HandlerText.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"

namespace flow_test {
namespace {

class FamilyDeathHandlerTest : public PopupHandlerFixture {
 protected:
  std::shared_ptr<tess::data::CostarData> Dying() {
    auto relative = Member(9, 1, 70);
    EXPECT_TRUE(Vesk().Family().AddCostar(relative));
    Raise("FamilyDeath", {{"costar", relative}});
    return relative;
  }
  static int AddYears() { return tess::ConfManager::Instance().GetConstInt("AdsIncreaseAge"); }
};

TEST_F(FamilyDeathHandlerTest, LetBeTheRelativeDiesThisYear) {
  const auto relative = Dying();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Content(), tess::HandlerText::Get("FormInfo_FamilyDeath_Content", relative->Sign(), relative->Name()) +
                           "\n\n" + relative->Name() + ":\n" + relative->Desc());
  EXPECT_EQ(ButtonLine(0), tess::LanguageTool::Get("AdsIncreaseAge"));
  Press(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(relative->death, Vesk().Year());
  EXPECT_TRUE(relative->Death());
  EXPECT_FALSE(Vesk().Family().Changed()) << "saved";
  EXPECT_EQ(Notes(), (std::vector<std::string>{tess::HandlerText::Get("CostarDeathNote", relative->Sign(), relative->Name())}));
  EXPECT_TRUE(Journal("stat Ad").empty());
}

TEST_F(FamilyDeathHandlerTest, AWatchedAdvertPutsTheDeathOff) {
  const auto relative = Dying();
  Press(0);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(relative->death, Vesk().Year() + AddYears());
  EXPECT_FALSE(relative->Death());
  EXPECT_EQ(Notes(), (std::vector<std::string>{tess::HandlerText::Get("CostarNDeathNote", relative->Sign(), relative->Name())}));
  EXPECT_EQ(Journal("stat Ad"), (std::vector<std::string>{"stat AdClick4 1", "stat AdShow4 1"}));
}

// An advert that cannot be shown or ends early: a toast, nothing granted, the popup stays and
// the death button still works.
class FamilyDeathAdvertTest : public FamilyDeathHandlerTest,
                              public ::testing::WithParamInterface<std::pair<PopupHandlerFixture::Ads, const char*>> {
 protected:
  void SetUp() override { Enter(GetParam().first); }
};

TEST_P(FamilyDeathAdvertTest, GrantsNothingAndThePopupStays) {
  const auto relative = Dying();
  Press(0);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Toast(), tess::LanguageTool::Get(GetParam().second));
  EXPECT_EQ(relative->death, -1);
  EXPECT_EQ(Journal("stat Ad"), (std::vector<std::string>{"stat AdClick4 1"}));
  Press(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(relative->death, Vesk().Year());
}

INSTANTIATE_TEST_SUITE_P(NotReadyOrClosed, FamilyDeathAdvertTest,
                         ::testing::Values(std::pair{PopupHandlerFixture::Ads::None, "AdvertError1"},
                                           std::pair{PopupHandlerFixture::Ads::Close, "AdvertError2"}),
                         [](const auto& info) { return std::string(info.param.second); });

TEST_F(FamilyDeathHandlerTest, AFailingHandlerIsReportedAndTheQueueGoesOn) {
  auto relative = Member(9, 1, 70);
  ASSERT_TRUE(Vesk().Family().AddCostar(relative));
  Vesk().DoEventNotify("FamilyDeath", {{"costar", 42}});  // not a member: the lookup throws
  Raise("FamilyDeath", {{"costar", relative}});
  const auto errors = Journal("stat error");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("any_cast"), std::string::npos) << errors[1];
  ASSERT_TRUE(Shown()) << "the next event is shown";
  EXPECT_NE(Content().find(relative->Name()), std::string::npos);
}

}  // namespace
}  // namespace flow_test
