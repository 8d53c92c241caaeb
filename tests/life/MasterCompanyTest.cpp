/*
 * Checks how a master wakes memories, gathers probe points, deals with figures and companions, and
 * collects works and goods. Memory, probe and work rows are written by the tests themselves, and
 * scripted random values make a draw predictable, with the count of pending values or rolls
 * showing how often chance was asked. Results land in several places, namely the master, the
 * family, the life's record and the story data, so a test often reads more than one of them after
 * a single call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/StoryData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

// Memories, probes, figures, companions and works of the master, over rows the test sets up.
class MasterCompanyTest : public LifeTest {
 protected:
  // The fixture's memory rows are removed so that a draw has just the candidates a test adds. The
  // master's own memories go as well, because an owned memory cannot be woken again.
  void SetUp() override {
    LifeTest::SetUp();
    ASSERT_TRUE(Vesk().Create(0, 1, 1));
    m = &Vesk().Master();
    auto& cm = ConfManager::Instance();
    cm.MemoryKinds.clear();
    cm.MemoryItem1s.clear();
    cm.MemoryItem2s.clear();
    m->memorys.clear();
    TakeEvents();
    notes.clear();
    tips.clear();
    RandomSource::Instance().ClearScript();
  }

  // The weight is the kind's share when the yearly memory first draws a kind. A draw for a given
  // kind needs no such row.
  void Kind(int kind, int weight) {
    auto row = std::make_shared<MemoryKind>();
    row->kind = kind;
    row->weight = weight;
    ConfManager::Instance().MemoryKinds[kind] = row;
  }

  // The kind is the id's thousands, 5001 / 1000 = 5. The same row goes into the table by id and
  // the list by kind, which have to agree. A year limit of 0 means no limit.
  std::shared_ptr<const MemoryItem> Memory(int id, int year_lmt, int weight = 1,
                                           GainMap gain = {}) {
    auto row = std::make_shared<MemoryItem>();
    row->id = id;
    row->name = "Mem" + std::to_string(id);
    row->kind = id / 1000;
    row->year_lmt = year_lmt;
    row->weight = weight;
    row->gain = std::move(gain);
    auto& cm = ConfManager::Instance();
    cm.MemoryItem1s[id] = row;
    cm.MemoryItem2s[row->kind].push_back(row);
    return row;
  }

  // The {0} is filled with the figure's or companion's name, which is how the tests tell whose
  // text was written.
  static FigureOprt Oprt() {
    FigureOprt o;
    o.tip = "Tip {0}";
    o.note = "Note {0}";
    return o;
  }

  // Throws std::out_of_range for an id the configuration lacks, so a wrong id ends the test at
  // once.
  const FigureItem& Figure(int id) const { return *ConfManager::Instance().FigureItem1s.at(id); }

  MasterData* m = nullptr;
};

// The limit is inclusive: a memory limited to the current year still wakes.
TEST_F(MasterCompanyTest, AMemoryWithAYearLimitComesUpToThatYearOnly) {
  const int year = Vesk().Year();
  Kind(5, 1);
  Memory(5001, year);
  m->RandomMemory();
  EXPECT_TRUE(m->memorys.contains(5001));
  EXPECT_EQ(notes, std::vector<std::string>{"MemoryWakeNote"});
  EXPECT_TRUE(events.empty());  // the yearly memory raises no popup

  Memory(5002, year - 1);  // its year has passed: the kind weighs nothing any more
  // Memory 5001 is owned by now and 5002 has expired, so kind 5 has nothing to offer. An unchanged
  // roll count shows that the draw is given up before chance is asked at all.
  const auto rolls = RandomSource::Instance().Rolls();
  m->RandomMemory();
  EXPECT_FALSE(m->memorys.contains(5002));
  EXPECT_EQ(RandomSource::Instance().Rolls(), rolls);
}

// The year limit decides whether a kind takes part, not which of its memories is picked. Memory
// 5002 keeps kind 5 open, and the second scripted 0 then picks the first one not owned, the
// expired 5001.
TEST_F(MasterCompanyTest, AKindWithOneOpenMemoryCanWakeItsExpiredOneToo) {
  const int year = Vesk().Year();
  Kind(5, 1);
  Memory(5001, year - 1);
  Memory(5002, 0);
  RandomSource::Instance().Script({0, 0});  // the kind, then the first candidate
  m->RandomMemory();
  EXPECT_TRUE(m->memorys.contains(5001));
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

// With an explicit kind the call returns the id woken, or -1 when there is none. The true asks for
// the popup event, which the yearly memory goes without.
TEST_F(MasterCompanyTest, WakingAMemoryOwnsItAndPaysItsGain) {
  Kind(5, 1);
  Memory(5001, 0, 1, {{2, 40}});
  std::vector<MasterPropType> seen;
  m->OnPropNotify.Add([&seen](MasterPropType t) { seen.push_back(t); });
  const int money = m->GetProp(MasterPropType::Money);
  EXPECT_EQ(m->RandomMemory(5, true), 5001);
  EXPECT_EQ(m->GetProp(MasterPropType::Money), money + 40);
  EXPECT_TRUE(DataManager::Instance().StoryData().Memorys().contains(5001));
  EXPECT_TRUE(std::ranges::count(seen, MasterPropType::ProbeMemoryCnt) == 1);
  ASSERT_EQ(events, std::vector<std::string>{"MemoryWake"});
  // The assertion above ends the test if no event came, so reading the first arguments is valid
  // here.
  EXPECT_EQ(std::any_cast<int>(event_args[0].at("id")), 5001);

  // Every memory of the kind owned: nothing is written or raised.
  TakeEvents();
  notes.clear();
  EXPECT_EQ(m->RandomMemory(5, true), -1);
  EXPECT_EQ(m->RandomMemory(7, true), -1);  // a kind without memories
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(notes.empty());
}

// The probe's id is also the kind of memory it wakes, so probe 3 finds 3001. At 99 points nothing
// happens; at 100 the memory wakes and the points are spent.
TEST_F(MasterCompanyTest, AProbeSpendsItsPointsOnAMemory) {
  // Probe 3 gathers its points in Study4; the fixture's limit is 100.
  auto probe = std::make_shared<ProbeItem>();
  probe->id = 3;
  probe->gain_key = 104;
  ConfManager::Instance().ProbeItems[3] = probe;
  Memory(3001, 0);
  struct Case {
    int points;
    bool woken;
    int left;
  };
  for (const Case c : {Case{99, false, 99}, Case{100, true, 0}}) {
    // Memory 3001 has to be free again for each case, otherwise there would be nothing to spend
    // the points on.
    m->memorys.clear();
    m->props[104] = c.points;
    m->CalcProbe(3);
    EXPECT_EQ(m->memorys.contains(3001), c.woken) << c.points;
    EXPECT_EQ(m->GetProp(104), c.left) << c.points;
  }
  // Nothing left to wake: the points stay.
  m->props[104] = 100;
  // The last case left 3001 owned. Points are taken only when a memory really wakes, so the full
  // 100 remain.
  m->CalcProbe(3);
  EXPECT_EQ(m->GetProp(104), 100);
}

// The price stays at 100 although the property may now grow to 1000: 130 - 100 leaves 30. Points
// over the limit are carried on, not reset to zero.
TEST_F(MasterCompanyTest, AProbeAboveTheLimitKeepsTheRest) {
  // Study4's bounds (0..100) are too tight for 130 points: widen them for the case.
  auto prop = std::make_shared<MasterProp>(*ConfManager::Instance().MasterProps.at(104));
  // Works on a copy of the row and puts it in the table, so the bound changes while the other
  // fields keep their fixture values.
  prop->max_value = 1000;
  ConfManager::Instance().MasterProps[104] = prop;
  auto probe = std::make_shared<ProbeItem>();
  probe->id = 3;
  probe->gain_key = 104;
  ConfManager::Instance().ProbeItems[3] = probe;
  Memory(3001, 0);
  m->props[104] = 130;
  m->CalcProbe(3);
  EXPECT_TRUE(m->memorys.contains(3001));
  EXPECT_EQ(m->GetProp(104), 30);
  EXPECT_EQ(CountEvent("MemoryWake"), 1);
}

// Points are ability * talk / 100, cut toward zero: 50 * 5 gives 2 and 75 * -2 gives -1. A result
// of 0 is lifted to 1, even for 99 * -1, so the minimum replaces a zero but not a real loss.
TEST_F(MasterCompanyTest, ATalkAddsAHundredthOfTheScaledAbilityAndAtLeastOne) {
  auto& cm = ConfManager::Instance();
  cm.ConstInts["TalkCalcRatio"] = 1;
  const auto face = [&cm](int talk) {
    auto row = std::make_shared<FigureFace>(*cm.FigureFaces.at(1));
    row->talk_add = talk;
    cm.FigureFaces[1] = row;
  };
  struct Case {
    int ability;
    int talk;
    int points;
  };
  m->props[5] = 1;
  for (const Case c : {Case{100, 3, 3}, Case{50, 5, 2}, Case{99, 1, 1}, Case{99, -1, 1},
                       Case{0, 10, 1}, Case{75, -2, -1}}) {
    face(c.talk);
    m->props[101] = c.ability;
    // Every case starts from a relation of 10, so the points of earlier talks do not add up.
    m->figures[90001] = 10;
    m->HaveTalk(Figure(90001), Oprt());
    EXPECT_EQ(m->figures.at(90001), 10 + c.points) << c.ability << " x " << c.talk;
    // The plus sign is fixed text, so a loss reads "RelatDesc+-1".
    EXPECT_EQ(tips.back(), "RelatDesc+" + std::to_string(c.points));
  }
  EXPECT_EQ(notes.back(), "Note LiBai");
}

// A second meeting resets the relation from 7 to 0 and notifies again, yet the count stays 1
// because figures are kept by id. The record and the story data remember the figure too.
TEST_F(MasterCompanyTest, MeetingAFigureAgainStartsItsRelationAfresh) {
  std::vector<MasterPropType> seen;
  m->OnPropNotify.Add([&seen](MasterPropType t) { seen.push_back(t); });
  m->AddFigure(90002);
  m->figures[90002] = 7;
  m->AddFigure(90002);
  EXPECT_EQ(m->figures.at(90002), 0);
  EXPECT_TRUE(Vesk().Record().figures.contains(90002));
  EXPECT_TRUE(DataManager::Instance().StoryData().Figures().contains(90002));
  EXPECT_EQ(m->GetProp(MasterPropType::FigureCnt), 1);
  EXPECT_EQ(seen,
            (std::vector<MasterPropType>{MasterPropType::FigureCnt, MasterPropType::FigureCnt}));
}

// A follower moves from the figures to the lowers, and the count covers both, so it stays 2. A
// lover leaves the count and enters the family under the figure's own id, with relation 4.
TEST_F(MasterCompanyTest, AFigureBecomesAFollowerOrJoinsTheFamily) {
  m->AddFigure(90001);
  m->AddFigure(90002);
  m->MakeLower(Figure(90001), Oprt());
  EXPECT_TRUE(m->lowers.contains(90001));
  EXPECT_FALSE(m->figures.contains(90001));
  EXPECT_EQ(m->GetProp(MasterPropType::FigureCnt), 2);  // a follower still counts
  EXPECT_EQ(tips.back(), "Tip LiBai");
  EXPECT_EQ(notes.back(), "Note LiBai");

  const int spouses = m->GetProp(MasterPropType::SpouseCnt);
  m->MakeLover(Figure(90002), Oprt());
  const auto lover = Vesk().Family().GetCostar(90002);
  ASSERT_NE(lover, nullptr);
  EXPECT_EQ(lover->relat, 4);
  EXPECT_EQ(m->GetProp(MasterPropType::FigureCnt), 1);
  EXPECT_EQ(m->GetProp(MasterPropType::SpouseCnt), spouses + 1);
  EXPECT_EQ(notes.back(), "Note XiShi");
}

// The single scripted value fixes the age, 18, and so the birth year. Looks are left to chance,
// which is why they are checked against a lower bound.
TEST_F(MasterCompanyTest, ACandidateIsFoundAndMarried) {
  const int year = Vesk().Year();
  // Age from 16 up to min(30, 16 + 5): the roll gives 18; looks at least the family's 2.
  RandomSource::Instance().Script({18});
  const auto b = m->RandomBeauty();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->birth, year - 18);
  EXPECT_EQ(b->sex, 0);
  EXPECT_EQ(b->relat, 4);
  EXPECT_EQ(b->ident, 0);
  EXPECT_GE(b->face, 2);
  EXPECT_EQ(b->head, "hf");
  EXPECT_EQ(m->GetProp(MasterPropType::CostarCnt), 1);
  EXPECT_EQ(notes.back(), "BeautyFindNote");

  const int spouses = m->GetProp(MasterPropType::SpouseCnt);
  const std::string name = b->Name();
  // Until the marriage the candidate has ident 0 and counts among the master's companions.
  // Marriage gives the same object an ident and a place in the family, and turns its relation from
  // 4 to 3.
  m->MakeWife(b, Oprt());
  EXPECT_EQ(m->GetProp(MasterPropType::CostarCnt), 0);
  EXPECT_EQ(m->GetProp(MasterPropType::SpouseCnt), spouses + 1);
  EXPECT_EQ(m->GetProp(MasterPropType::HasWife), 1);
  EXPECT_GT(b->ident, 0);
  EXPECT_EQ(Vesk().Family().GetCostar(b->ident), b);
  EXPECT_EQ(b->relat, 3);
  EXPECT_EQ(b->spouse, -1);
  EXPECT_EQ(notes.back(), "Note " + name);
}

// Writing to the life's record alone is enough to use up the figures; the master's own figures are
// not touched here.
TEST_F(MasterCompanyTest, FiguresAndRegionsStillToCome) {
  // The fixture's figures appear by year 100; the life is in year 116.
  EXPECT_TRUE(m->CanFigure());
  for (const auto& [id, row] : ConfManager::Instance().FigureItem1s) Vesk().Record().AddFigure(id);
  EXPECT_FALSE(m->CanFigure());

  auto& regions = ConfManager::Instance().RegionItems;
  regions.clear();
  EXPECT_FALSE(m->CanRegion());
  auto far = std::make_shared<RegionItem>();
  far->id = 9;
  far->pre_lmt = {8};
  regions[9] = far;
  EXPECT_FALSE(m->CanRegion());  // region 8 is not explored
  // Region 8 has no row of its own. Exploring it meets the condition of region 9, and once 9 is
  // explored as well there is none left to offer.
  m->AddRegion(8);
  EXPECT_TRUE(m->CanRegion());
  EXPECT_TRUE(Vesk().MasterForce()->regions.contains(8));
  m->AddRegion(9);
  EXPECT_FALSE(m->CanRegion());
}

// A roll below the rate brings the work: 49 is under 50, 50 is not. The two values must reach
// works 1 and 3, so a roll spent on the limited work 2 would shift them.
TEST_F(MasterCompanyTest, WorksOfTheYearByRateAndLimit) {
  auto& works = ConfManager::Instance().WorkItems;
  const auto work = [&works](int id, int rate, LimitList lmt) {
    auto row = std::make_shared<WorkItem>();
    row->id = id;
    row->rate = rate;
    row->appear_lmt = std::move(lmt);
    works[id] = row;
  };
  works.clear();
  work(1, 50, {});
  work(2, 50, {"2#5#0"});  // money below 0: never
  work(3, 50, {});
  RandomSource::Instance().Script({49, 50});
  m->RandomWork();
  EXPECT_EQ(std::vector<int>(m->workhs.begin(), m->workhs.end()), std::vector<int>{1});
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);  // the limited work made no roll
}

// The item is built here and never put in the configuration, so AddGoods works from the object it
// is given. One call pays the gain, marks the goods in both the record and the story data, and
// shows a single tip.
TEST_F(MasterCompanyTest, GoodsPayTheirGainAndAreRecorded) {
  GoodsItem goods;
  goods.id = 12;
  goods.gain = {{2, 30}};
  const int money = m->GetProp(MasterPropType::Money);
  m->AddGoods(goods);
  EXPECT_EQ(m->GetProp(MasterPropType::Money), money + 30);
  EXPECT_TRUE(Vesk().Record().goodss.contains(12));
  EXPECT_TRUE(DataManager::Instance().StoryData().Goodss().contains(12));
  EXPECT_EQ(tips.size(), 1u);
}

}  // namespace
}  // namespace tess::data::testing
