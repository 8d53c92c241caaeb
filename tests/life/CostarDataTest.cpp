/*
 * These tests cover the read side of a family member: whether it is alive, its display texts, its
 * trait buffs and the limit strings it is tested against. They also cover the shared helpers for
 * traits, posts and historical figures. The fixture adds one hand-built member to a new life, and
 * each test changes a few fields and reads the results. Expected texts come from the fixture's
 * configuration, so a changed row there changes them too.
 */
#include <gtest/gtest.h>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/FigureTool.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data::testing {
namespace {

class CostarDataTest : public LifeTest {
 protected:
  // The member starts as plain as possible: -1 stands for no death year, trait or post, and spouse
  // 0 for unmarried. Birth is set from the current year, so the age is 20 whatever year the story
  // starts in.
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    c = std::make_shared<CostarData>(&Vesk().Family());
    c->fname = "Zhao";
    c->lname = "Hua";
    c->sex = 0;
    c->birth = Vesk().Year() - 20;
    c->death = -1;
    c->relat = 10;
    c->fchar = 2;
    c->face = 3;
    c->trait = -1;
    c->post = -1;
    c->spouse = 0;
    Vesk().Family().AddCostar(c);
  }
  std::shared_ptr<CostarData> c;
};

TEST_F(CostarDataTest, AliveUntilTheDeathYear) {
  const int year = Vesk().Year();
  // Zero and below mean no death year is set. A positive year counts as dead from that year on, so
  // the year itself is dead and the next one is not.
  for (const auto& [death, dead] : std::vector<std::pair<int, bool>>{
           {-1, false}, {0, false}, {year, true}, {year - 3, true}, {year + 1, false}}) {
    c->death = death;
    EXPECT_EQ(c->Death(), dead) << death;
  }
}

TEST_F(CostarDataTest, TextsOfAnUnmarriedMemberWithoutPostOrTrait) {
  EXPECT_EQ(c->Name(), "ZhaoHua");
  EXPECT_EQ(c->Sign(), "RelG10");
  EXPECT_EQ(c->Face(), "FaceF3");
  EXPECT_EQ(c->Char(), "CharF2");
  EXPECT_EQ(c->Spouse(), "");
  EXPECT_EQ(c->Simple(), "<AgeDesc>: 20\n<FaceDesc>FaceF3\n<CharDesc>CharF2\n");
  EXPECT_EQ(c->Desc(), "<AgeDesc>: 20\n<SignDesc>RelG10\n<FaceDesc>FaceF3\n<CharDesc>CharF2\n");
}

TEST_F(CostarDataTest, TextsOfAMarriedMemberWithPostTraitAndChild) {
  // A spouse of -1 is the master, while a positive number is looked up as a family member's id, as
  // with 1 below.
  c->spouse = -1;
  c->post = 10201;
  c->trait = 20350;
  c->baby = 1;
  c->sex = 1;
  EXPECT_EQ(c->Spouse(), Vesk().Master().Name());
  EXPECT_EQ(c->Desc(),
            "<AgeDesc>: 20\n<SignDesc>RelG10\n<FaceDesc>FaceM3\n<CharDesc>CharM2\n<SpouseDesc>" +
                Vesk().Master().Name() +
                "\n<PostDesc>Work10201\n<TraitDesc>Trait2\n<TraitDesc2 3%>\n<HaveBaby>\n");
  c->spouse = 1;
  EXPECT_EQ(c->Spouse(), Vesk().Family().GetCostar(1)->Name());
  Vesk().Master().props[11] = 503;  // a ruler's family shows the special titles
  EXPECT_EQ(c->Sign(), "RelS10");
}

TEST_F(CostarDataTest, TraitBuffsAndTexts) {
  // The part above 10000 picks the trait and the rest is its amount: 20350 is trait 2 with 350,
  // shown as 3% because the remainder is dropped, while trait 1 shows its 350 unscaled.
  EXPECT_EQ(VeskTool::GetTraitDesc(20350), "TraitDesc2 3%");
  EXPECT_EQ(VeskTool::GetTraitDesc(10350), "TraitDesc1 350");
  EXPECT_EQ(VeskTool::GetTraitName(-1), "");
  EXPECT_EQ(VeskTool::GetTraitDesc(-1), "");
  c->trait = 20350;
  EXPECT_EQ(c->GetBuff(10300), 350);
  EXPECT_EQ(c->GetBuff(3), 0);
  c->trait = -1;
  EXPECT_EQ(c->GetBuff(10300), 0);
}

TEST_F(CostarDataTest, ComparisonsAndMemberLimits) {
  EXPECT_FALSE(VeskTool::CondCompare(7, 1, 1));
  EXPECT_FALSE(VeskTool::CondCompare(8, 1, 2));
  struct Case {
    const char* lmt;
    bool holds;
  };
  // A limit reads key#comparison#value. Age 20 passes "0#2#16" (at least 16), and relat 10 passes
  // "2#5#11" (below 11) but not "2#5#10". An unknown comparison such as 7 just fails; an unknown
  // key or a missing part also logs the text.
  const Case cases[] = {{"1#3#0", true},   {"0#2#16", true}, {"0#2#21", false}, {"2#5#11", true},
                        {"2#5#10", false}, {"1#7#0", false}, {"3#3#0", false},  {"1#3", false}};
  for (const auto& k : cases) EXPECT_EQ(c->CheckLmt(k.lmt), k.holds) << k.lmt;
  EXPECT_EQ(errors, (std::vector<std::string>{"3#3#0", "1#3"}));
  // An empty list holds, and a list holds only if each entry does.
  EXPECT_TRUE(c->CheckLmt(std::vector<std::string>{}));
  EXPECT_FALSE(c->CheckLmt(std::vector<std::string>{"1#3#0", "0#2#21"}));
}

TEST_F(CostarDataTest, PostsFromStudyPoints) {
  // Both ends of a band count, so 0 and 100000 still find a post, while -1 and 100001 fall outside
  // and give -1.
  EXPECT_EQ(VeskTool::RandomPost(1, 0), 10101);
  EXPECT_EQ(VeskTool::RandomPost(1, 50), 10101);  // overlapping bands: the first wins
  EXPECT_EQ(VeskTool::RandomPost(1, 51), 10201);
  EXPECT_EQ(VeskTool::RandomPost(1, 100000), 10201);
  EXPECT_EQ(VeskTool::RandomPost(1, 100001), -1);
  EXPECT_EQ(VeskTool::RandomPost(1, -1), -1);
  EXPECT_EQ(VeskTool::RandomPost(2, 7), 20105);  // a special band draws a career post
  EXPECT_EQ(VeskTool::RandomPost(9, 7), -1);
  EXPECT_EQ(VeskTool::GetPostName(20105), "Career20105");
  EXPECT_EQ(VeskTool::GetPostName(-1), "");
}

TEST_F(CostarDataTest, FigureTextsAndLimits) {
  const auto& figure = *ConfManager::Instance().FigureItem1s.at(90002);
  EXPECT_EQ(FigureTool::Name(figure), "XiShi");
  EXPECT_EQ(FigureTool::Age(figure), Vesk().Year() - 95);
  EXPECT_EQ(FigureTool::Face(figure), "FaceF3");
  EXPECT_TRUE(FigureTool::CheckLmt(figure, "1#3#0"));
  // A figure without an entry fails even "at least 0", so a missing entry is not read as zero.
  EXPECT_FALSE(FigureTool::CheckLmt(figure, "2#2#0"));  // not met yet
  Vesk().Master().figures[90002] = 3;
  EXPECT_TRUE(FigureTool::CheckLmt(figure, "2#2#3"));
  EXPECT_FALSE(FigureTool::CheckLmt(figure, "2#9#3"));
  EXPECT_FALSE(FigureTool::CheckLmt(figure, "5#3#0"));
  EXPECT_EQ(FigureTool::Desc(figure),
            "<AgeDesc>: 21\n<FaceDesc>: FaceF3\n<CharDesc>: CharF1\n<TraitDesc>: Trait2\n"
            "<TraitDesc2 3%>\n<Fig90002Desc>\n");
}

}  // namespace
}  // namespace tess::data::testing
