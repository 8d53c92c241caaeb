#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/ConfRowMaker.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

class MasterYearTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    m = &Vesk().Master();
    TakeEvents();
    notes.clear();
  }
  MasterData* m = nullptr;
};

TEST_F(MasterYearTest, PalaceWageAndFavourNotes) {
  // Sign 1 pays 5 and gives favour 1 a year; a follower's trait can take favour away.
  m->props[2] = 0;
  m->PalaceGain();
  EXPECT_EQ(m->GetProp(2), 5);
  EXPECT_EQ(notes.back(), "PalaceDesc: SignWage+5  FavorDesc+1");
  m->props[11] = 501;  // wage 50, no favour
  m->PalaceGain();
  EXPECT_EQ(notes.back(), "PalaceDesc: SignWage+50");
  notes.clear();
  m->props[11] = 999;  // no sign row: nothing paid, nothing noted, the table fault logged
  const int money = m->GetProp(2);
  m->PalaceGain();
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(m->GetProp(2), money);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("MasterSign1s has no row 1/999"), std::string::npos) << errors[0];
  errors.clear();
}

TEST_F(MasterYearTest, AMinorGetsTheFamilyAllowance) {
  m->birth = Vesk().Year() - 10;
  m->props[2] = 0;
  RandomSource::Instance().Script({13});
  m->FamilyGain();
  EXPECT_EQ(m->GetProp(2), 13);
  EXPECT_EQ(notes.back(), "FamilyDesc: GiftMoney+13");
  m->birth = Vesk().Year() - 16;
  m->FamilyGain();
  EXPECT_EQ(m->GetProp(2), 13);
}

TEST_F(MasterYearTest, AFamilyLevelWithoutItsRowOrMoneyRangeIsLoggedAndPaysNothing) {
  m->birth = Vesk().Year() - 10;
  m->props[2] = 0;
  auto& levels = ConfManager::Instance().FamilyLevels.at(1);
  auto short_money = std::make_shared<FamilyLevel>(*levels.at(1));
  short_money->money = {10};
  levels[1] = short_money;
  m->FamilyGain();
  Vesk().Family().level = 9;
  m->FamilyGain();
  EXPECT_EQ(m->GetProp(2), 0);
  EXPECT_TRUE(notes.empty());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("FamilyLevels row 1/1 has no money range"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("FamilyLevels has no row 1/9"), std::string::npos) << errors[1];
  errors.clear();
}

TEST_F(MasterYearTest, FollowersFiguresAndCandidatesLeave) {
  const int year = Vesk().Year();
  m->lowers.insert(90001);
  m->lowerds[90001] = year + 1;
  m->figures[90002] = 0;  // a woman of 21: stays until 25
  auto beauty = std::make_shared<CostarData>(&Vesk().Family());
  beauty->fname = "Xi";
  beauty->birth = year - 26;
  m->beautys.push_back(beauty);
  m->CalcLower();
  m->CalcFigure();
  m->CalcBeauty();
  EXPECT_TRUE(m->lowers.contains(90001));
  EXPECT_TRUE(m->figures.contains(90002));
  EXPECT_TRUE(m->beautys.empty());
  EXPECT_EQ(notes, std::vector<std::string>{"BeautyMarryNote"});
  Vesk().NextYear();
  EXPECT_FALSE(m->lowers.contains(90001));
  EXPECT_FALSE(m->lowerds.contains(90001));
  EXPECT_TRUE(std::find(notes.begin(), notes.end(), "LowerDeathNote") != notes.end());
}

TEST_F(MasterYearTest, MetFiguresLeaveByDeathOrMarriage) {
  auto& cm = ConfManager::Instance();
  cm.LangInfos["FigureDeathNote"] =
      MakeRow<LangInfo>(R"({"key": "FigureDeathNote", "schinese": "{0} died", "tchinese": ""})");
  cm.LangInfos["FigureMarryNote"] =
      MakeRow<LangInfo>(R"({"key": "FigureMarryNote", "schinese": "{0} married", "tchinese": ""})");
  const auto met = [&] {
    std::vector<int> ids;
    for (const auto& [id, points] : m->figures) ids.push_back(id);
    return ids;
  };
  m->figures = {{90001, 0}, {90002, 0}, {90003, 0}};  // a man of 36, a woman of 21, a man of 126
  cm.ConstInts["FemaleLeaveLmt"] = 21;                // exactly her age: she stays
  RandomSource::Instance().Script({0});               // the man of 36 lives (death rate 0)
  m->CalcFigure();
  EXPECT_EQ(met(), (std::vector<int>{90001, 90002}));  // no rate row for 126: he dies
  EXPECT_EQ(notes, std::vector<std::string>{"LaoZi died"});
  notes.clear();
  cm.ConstInts["FemaleLeaveLmt"] = 20;  // one year past it
  RandomSource::Instance().Script({0});
  m->CalcFigure();
  EXPECT_EQ(met(), std::vector<int>{90001});
  EXPECT_EQ(notes, std::vector<std::string>{"XiShi married"});
}

TEST_F(MasterYearTest, AFollowerWhosePutOffDeathYearHasPassedIsTakenOff) {
  // A life loaded from before the turn of that year, or a year set back by a handler, must not
  // keep the follower for ever.
  m->lowers = {90001, 90002};
  m->lowerds[90001] = Vesk().Year() - 3;
  m->lowerds[90002] = Vesk().Year() + 1;
  m->CalcLower();
  EXPECT_EQ(std::vector<int>(m->lowers.begin(), m->lowers.end()), std::vector<int>{90002});
  EXPECT_FALSE(m->lowerds.contains(90001));
  EXPECT_EQ(notes, std::vector<std::string>{"LowerDeathNote"});
  EXPECT_TRUE(events.empty());
}

TEST_F(MasterYearTest, AFollowerWithoutAnAgeRowIsOfferedDeathEveryYear) {
  m->lowers.insert(90001);  // aged 36: a rate of 0 spares him
  m->lowers.insert(90003);  // aged 126: no rate row
  m->CalcLower();
  m->CalcLower();
  ASSERT_EQ(TakeEvents(), (std::vector<std::string>{"LowerDeath", "LowerDeath"}));
  m->CalcLower();
  EXPECT_EQ(std::any_cast<int>(event_args.at(0).at("id")), 90003);
  EXPECT_EQ(m->lowers.size(), 2u);  // the handler decides
}

TEST_F(MasterYearTest, TheYearRefillsEnergyAndNotifiesAgeThenEnergy) {
  std::vector<MasterPropType> seen;
  m->OnPropNotify.Add([&seen](MasterPropType t) { seen.push_back(t); });
  m->props[1] = 150;
  m->workhs.insert(10101);
  m->props[3] = 0;
  m->memorys = {1001, 3005};  // nothing left to wake
  Vesk().NextYear();
  EXPECT_EQ(m->GetProp(1), 100);
  EXPECT_TRUE(m->workhs.empty());
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[seen.size() - 2], MasterPropType::Age);
  EXPECT_EQ(seen.back(), MasterPropType::Energy);
  EXPECT_EQ(m->GetProp(3), 2 + 4);  // the sign's and memory 3005's yearly repute
}

// One master's year at a time, each set up as a row, with the game events the year must raise.
TEST_F(MasterYearTest, ScriptedYearsRaiseTheirEvents) {
  struct Year {
    const char* what;
    std::function<void(MasterData&)> setup;
    std::vector<std::string> events;
  };
  const int year = Vesk().Year();
  const std::vector<Year> years = {
      {"a quiet year", [](MasterData&) {}, {}},
      {"a follower past every age row", [](MasterData& m) { m.lowers = {90003}; }, {"LowerDeath"}},
      {"a follower whose death is put off to next year",
       [year](MasterData& m) {
         m.lowers = {90003};
         m.lowerds[90003] = year + 1;
       },
       {}},
      {"office income reaching the promotion cost",
       [](MasterData& m) {
         m.props[10] = 40105;  // career level 1: promotion at 100
         m.props[8] = 95;
         m.props[104] = 10;
       },
       {"PostUpgrade"}},
      {"a military post earns no civil promotion",
       [](MasterData& m) {
         m.props[10] = 50105;
         m.props[8] = 95;
         m.props[9] = 0;
         m.props[104] = 10;
       },
       {}},
  };
  for (const auto& y : years) {
    SCOPED_TRACE(y.what);
    m->lowers.clear();
    m->lowerds.clear();
    m->props[10] = 0;
    m->props[8] = 0;
    y.setup(*m);
    TakeEvents();
    m->NextYear();
    EXPECT_EQ(TakeEvents(), y.events);
  }
}

}  // namespace
}  // namespace tess::data::testing
