/*
 * These tests run the master's actions on a single family member: piety, love, teaching, sending
 * away and raising to wife. Each one scripts the next random roll, calls the action with a shared
 * configuration row, and then compares the member, the master's money and repute, the tips and the
 * story notes. A roll wins only when it is strictly below the rate, so the tests use the rate
 * itself and the number just under it. The gain of 7 money is paid whether the roll wins or fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/CostarData.h"
#include "life/DescribeTool.h"
#include "life/FamilyData.h"
#include "life/FamilyFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

using Member = std::shared_ptr<CostarData>;

// The master's actions on one member, over the fixture story with texts that show their
// arguments: "Key:" followed by the arguments joined with "|".
class CostarOprtTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    master = &Vesk().Master();
    // Conception rates are keyed by age. If the master were also 20, his row and the wife's would
    // be the same one, and the second Rate call would overwrite the first.
    ASSERT_NE(master->Age(), 20);  // the wives below are 20
    auto& cm = ConfManager::Instance();
    cm.ConstInts["PietyReputeRate"] = 30;
    cm.ConstInts["PietyAddRepute"] = 2;
    // The templates print each argument in its place, so a swapped argument shows up in the
    // comparison. A slot the code does not fill stays in the text as it is, which is why "{1}"
    // appears in expected tips.
    for (const char* key : {"Note", "CostarBabyNote"}) Text(key, std::string(key) + ":{0}|{1}");
    for (const char* key : {"CostarCharNote", "CostarRelatNote"})
      Text(key, std::string(key) + ":{0}|{1}|{2}");
    Text("Sucs", "Sucs:{0}|{1}");
    Text("Fail", "Fail:{0}");
    conf.id = 1;
    conf.note = "Note";
    conf.sucs_tip = "Sucs";
    conf.fail_tip = "Fail";
    conf.gain = {{2, 7}};  // money
  }

  std::shared_ptr<CostarData> Wife(int relat = 3) { return Add(0, 20, relat, -1); }

  int Money() const { return master->GetProp(MasterPropType::Money); }
  int Repute() const { return master->GetProp(MasterPropType::Repute); }
  // The number of rolls drawn so far, for showing that an action failed without drawing one.
  static std::size_t Rolls() { return RandomSource::Instance().Rolls(); }

  MasterData* master = nullptr;
  CostarOprt conf;
};

TEST_F(CostarOprtTest, PietyWinsReputeBelowItsRate) {
  const auto mother = family->GetCostar(2);
  const std::string note = "Note:" + mother->Sign() + "|" + mother->Name();
  const int money = Money();
  const int repute = Repute();
  // With a rate of 30, a roll of 29 wins and 30 fails. The winning tip carries the 2 repute
  // gained, the failing tip the member's name.
  RandomSource::Instance().Script({29});
  mother->DoPiety(conf);
  EXPECT_EQ(Repute(), repute + 2);
  EXPECT_EQ(Money(), money + 7);
  EXPECT_EQ(tips, std::vector<std::string>{"Sucs:2|{1}"});
  EXPECT_EQ(notes, std::vector<std::string>{note});

  RandomSource::Instance().Script({30});
  mother->DoPiety(conf);
  EXPECT_EQ(Repute(), repute + 2);
  EXPECT_EQ(Money(), money + 14);
  EXPECT_EQ(tips.back(), "Fail:" + mother->Name());
  EXPECT_EQ(notes, (std::vector<std::string>{note, note}));
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

TEST_F(CostarOprtTest, LoveConceivesBelowBothAgesRates) {
  const auto wife = Wife();
  Rate(20, 0, 10);             // her rate 10
  Rate(master->Age(), 10, 0);  // his rate 10: a chance of 100 in 10000
  const int money = Money();
  RandomSource::Instance().Script({100});
  wife->DoLove(conf);
  EXPECT_EQ(wife->baby, 0);
  EXPECT_EQ(tips.back(), "Fail:ZhaoHua");
  EXPECT_EQ(notes.back(), "Note:RelG3|ZhaoHua");

  // Saved first so that the Changed() check below speaks for this call and not for adding the
  // wife.
  Vesk().Save();
  RandomSource::Instance().Script({99});
  wife->DoLove(conf);
  EXPECT_EQ(wife->baby, 1);
  EXPECT_TRUE(family->Changed());
  EXPECT_EQ(Money(), money + 14);
  EXPECT_EQ(tips.back(), "Sucs:ZhaoHua|{1}");
  // A success appends its own note to the ordinary one, joined by two spaces, instead of adding a
  // second entry.
  EXPECT_EQ(notes.back(), "Note:RelG3|ZhaoHua  CostarBabyNote:RelG3|ZhaoHua");
  EXPECT_TRUE(events.empty());  // the child comes at the next year turn
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

// A roll of 0 would win against any positive chance, so these failures come from the state alone.
// Pending() at 0 shows that the roll is still drawn, which keeps the random sequence the same
// whether or not she can conceive.
TEST_F(CostarOprtTest, LoveFailsWhateverTheRollWhenItCannotConceive) {
  const auto wife = Wife();
  Rate(20, 0, 10);
  Rate(master->Age(), 10, 0);
  struct Case {
    const char* name;
    int baby;
    bool her_row, his_row;
  };
  const std::vector<Case> cases = {
      {"already with child", 1, true, true},
      {"her age has no row", 0, false, true},
      {"his age has no row", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wife->baby = c.baby;
    auto& rates = ConfManager::Instance().CostarRates;
    // The rate table outlives each pass, so a row erased by one case has to be put back for the
    // next.
    if (c.her_row)
      Rate(20, 0, 10);
    else
      rates.erase(20);
    if (c.his_row)
      Rate(master->Age(), 10, 0);
    else
      rates.erase(master->Age());
    RandomSource::Instance().Script({0});
    wife->DoLove(conf);
    EXPECT_EQ(wife->baby, c.baby);
    EXPECT_EQ(tips.back(), "Fail:ZhaoHua");
    EXPECT_EQ(notes.back(), "Note:RelG3|ZhaoHua");
    EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
  }
}

TEST_F(CostarOprtTest, TeachingRaisesTheCharacterBelowItsRate) {
  auto& chars = ConfManager::Instance().FigureChars;
  // A changed copy of the row takes the place of level 1: it leads to level 2 on rolls below 40,
  // so 40 fails and 39 succeeds.
  auto row = std::make_shared<FigureChar>(*chars.at(1));
  row->up_next = 2;
  row->up_rate = 40;
  chars[1] = row;
  const auto son = Add(1, 10, 9);
  RandomSource::Instance().Script({40});
  son->DoTeach(conf);
  EXPECT_EQ(son->fchar, 1);
  EXPECT_EQ(tips.back(), "Fail:ZhaoMing");
  EXPECT_EQ(notes.back(), "Note:RelG9|ZhaoMing");

  Vesk().Save();
  RandomSource::Instance().Script({39});
  son->DoTeach(conf);
  EXPECT_EQ(son->fchar, 2);
  EXPECT_TRUE(family->Changed());
  // The tip and the added note name the new character, so the texts must be built after the level
  // is raised.
  EXPECT_EQ(tips.back(), "Sucs:ZhaoMing|CharM2");
  EXPECT_EQ(notes.back(), "Note:RelG9|ZhaoMing  CostarCharNote:RelG9|ZhaoMing|CharM2");
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);

  // The highest character (no next level) fails without a roll; the gain is still paid.
  const int money = Money();
  const auto rolls = Rolls();
  son->DoTeach(conf);
  EXPECT_EQ(Rolls(), rolls);
  EXPECT_EQ(son->fchar, 2);
  EXPECT_EQ(tips.back(), "Fail:ZhaoMing");
  EXPECT_EQ(Money(), money + 7);
}

TEST_F(CostarOprtTest, SendingAwayRemovesTheMemberFromTheSavedFamily) {
  auto wife = Wife();
  const int ident = wife->ident;
  const std::weak_ptr<CostarData> watch = wife;
  const int money = Money();
  wife.reset();
  // The family's map holds the last reference, and DoSetdw removes that entry while running on the
  // same member. It must therefore not depend on the map to keep the member alive for its
  // remaining steps.
  family->costars.at(ident)->DoSetdw(conf);  // only the family held her
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(family->GetCostar(ident), nullptr);
  EXPECT_EQ(Money(), money + 7);
  EXPECT_EQ(tips, std::vector<std::string>{DescribeTool::GetGainDesc(conf.gain)});
  EXPECT_EQ(notes, std::vector<std::string>{"Note:RelG3|ZhaoHua"});
  // The reload shows that the removal reached the save and not just the family in memory.
  Vesk().Save();
  Restart();
  Vesk().Load(0);
  EXPECT_EQ(Vesk().Family().GetCostar(ident), nullptr);
  EXPECT_EQ(Vesk().Family().costars.size(), 2u);  // the founders stay
}

TEST_F(CostarOprtTest, RaisingToWifeNamesTheOldAndTheNewTitle) {
  struct Case {
    const char* name;
    int relat;
    tsl::ordered_map<int, int> gain;
    std::string tip;
    std::string note;
  };
  const std::string gain_text = DescribeTool::GetGainDesc({{2, 7}});
  const std::vector<Case> cases = {
      {"a concubine becomes the wife",
       4,
       {{2, 7}},
       "Sucs:ZhaoHua|{1}  " + gain_text,
       "Note:RelG3|ZhaoHua  CostarRelatNote:RelG4|ZhaoHua|RelG3"},
      {"a wife stays the wife",
       3,
       {{2, 7}},
       "Sucs:ZhaoHua|{1}  " + gain_text,
       "Note:RelG3|ZhaoHua  CostarRelatNote:RelG3|ZhaoHua|RelG3"},
      {"no gain, no gain text",
       4,
       {},
       "Sucs:ZhaoHua|{1}",
       "Note:RelG3|ZhaoHua  CostarRelatNote:RelG4|ZhaoHua|RelG3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass adds another member to the same family, so earlier wives are still there when the
    // next one is raised; they do not block it.
    const auto m = Wife(c.relat);
    conf.gain = c.gain;
    const int money = Money();
    Vesk().Save();
    m->DoSetup(conf);
    EXPECT_EQ(m->relat, 3);
    // Even a member who was already the wife marks the family as changed.
    EXPECT_TRUE(family->Changed());
    EXPECT_EQ(Money(), money + (c.gain.empty() ? 0 : 7));
    EXPECT_EQ(tips.back(), c.tip);
    EXPECT_EQ(notes.back(), c.note);
  }
}

}  // namespace
}  // namespace tess::data::testing
