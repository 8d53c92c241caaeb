/*
 * Tests what one year brings to a family: deaths, study and posts, conception, births and
 * proposals. A table runs whole years through NextYear with chances that are nil or certain, and
 * the later tests call single steps with scripted rolls to find the exact thresholds. Each test
 * starts from an emptied family, seats its own members and then reads the recorded events and
 * notes. Deaths and proposals are merely offered through events, so the tests play the handler
 * where an answer is needed. Scripted rolls are used up in order, which makes the order of members
 * and draws part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "foundation/RandomSource.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/FamilyFixture.h"
#include "life/MasterData.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

using Member = std::shared_ptr<CostarData>;

// The family emptied, so each test seats the members it needs. Note texts are "Key:" and their
// arguments, so a note shows which text was written with what.
class FamilyYearTest : public FamilyTest {
 public:
  // The order matters: the base creates the life, the rates are kept before a test can change
  // them, and Empty then puts those rates back and clears what the setup recorded.
  void SetUp() override {
    FamilyTest::SetUp();
    fixture_rates = ConfManager::Instance().CostarRates;
    // Wives bear the master's sons and daughters; a son's wife bears grandchildren.
    Relat(3, 9, 10, -1);
    Relat(4, 9, 10, -1);
    Relat(11, 13, 14, -1);
    for (const char* key : {"CostarDeathNote", "CostarBabyNote", "CostarNBabyNote"})
      Text(key, std::string(key) + ":{0}|{1}");
    for (const char* key : {"CostarPostNote", "CostarBabyMNote", "CostarBabyFNote"})
      Text(key, std::string(key) + ":{0}|{1}|{2}");
    Empty();
  }

  // Back to an empty family and the fixture's rates (all zero, ages 0 to 120).
  void Empty() {
    // With the counter back at 0, the next member added gets ident 1, which some tests rely on.
    family->costars.clear();
    family->index = 0;
    ConfManager::Instance().CostarRates = fixture_rates;
    TakeEvents();
    notes.clear();
    errors.clear();
  }

  static void Relat(int id, int boy, int girl, int mate) {
    auto& rows = ConfManager::Instance().CostarRelats;
    // Works on a copy of the row and swaps it in, so whoever still holds the old row sees no
    // change.
    auto row = std::make_shared<CostarRelat>(*rows.at(id));
    row->boy = boy;
    row->girl = girl;
    row->mate = mate;
    rows[id] = row;
  }

  // The text keys of the notes written so far.
  std::vector<std::string> NoteKeys() const {
    std::vector<std::string> keys;
    for (const auto& n : notes) keys.push_back(n.substr(0, n.find(':')));
    return keys;
  }

  // Reads an argument of a recorded event. It throws when the event or the name is missing, or
  // when T isn't exactly the stored type, so a test can't go on with a wrong value.
  template <class T>
  T Arg(std::size_t event, const std::string& name) const {
    return std::any_cast<T>(event_args.at(event).at(name));
  }

  ConfMap<CostarRate> fixture_rates;
};

// One family year per case, with rates of 0 or 10000 so that what happens does not depend on
// the rolls; the thresholds themselves are tested below with scripted rolls.
class FamilyYearTable : public FamilyYearTest {
 public:
  // Both helpers leave the spouse at 0, which counts as unmarried. The master's wives are added
  // with -1 instead.
  Member Man(int age, int relat) { return Add(1, age, relat); }
  Member Woman(int age, int relat) { return Add(0, age, relat); }
};

// A case seats its members, runs one year and compares events and notes in full, so an extra entry
// or another order fails too. Empty lists state that nothing may happen.
struct YearCase {
  const char* name;
  std::function<void(FamilyYearTable&)> seat;
  std::vector<std::string> events;
  std::vector<std::string> notes;  // "Birth" stands for the son's or the daughter's note
};

TEST_F(FamilyYearTable, EventsAndNotesOfOneYear) {
  const std::vector<YearCase> cases = {
      {"a quiet couple of founders",
       [](FamilyYearTable& t) { t.Marry(t.Man(40, 1), t.Woman(38, 2)); },
       {},
       {}},
      {"an age beyond the rate table is certain death",
       [](FamilyYearTable& t) { t.Woman(130, 2); },
       {"FamilyDeath"},
       {}},
      {"a drawn death is only offered; the member lives on",
       [](FamilyYearTable& t) {
         // 10000 is certainty, yet the event is all that follows: no note is written, because the
         // member hasn't died yet.
         Rate(30, 0, 0, 10000, 0, 0);
         t.Man(30, 5);
       },
       {"FamilyDeath"},
       {}},
      {"a death put off to this year is noted and not offered again",
       [](FamilyYearTable& t) {
         Rate(60, 0, 0, 10000, 0, 0);
         // A death year equal to the current one is taken as settled, so the certain rate isn't
         // consulted again.
         t.Man(60, 1)->death = t.year;
       },
       {},
       {"CostarDeathNote"}},
      {"a death put off to a later year spares the member",
       [](FamilyYearTable& t) {
         Rate(60, 0, 0, 10000, 0, 0);
         // A later death year shields him from the draw as well, even at a rate of 10000.
         t.Man(60, 1)->death = t.year + 3;
       },
       {},
       {}},
      {"a son's wife conceives and gives birth in the same year",
       [](FamilyYearTable& t) {
         // The chance is the product of both partners' rates: 100 times 100 gives 10000, which is
         // certain. The birth then follows at once, because births are handled after conceptions
         // in the same year.
         Rate(22, 0, 100, 0, 0, 0);
         Rate(25, 100, 0, 0, 0, 0);
         t.Marry(t.Man(25, 9), t.Woman(22, 11));
       },
       {"FamilyBorn"},
       {"CostarBabyNote", "Birth"}},
      {"a child lost at birth",
       [](FamilyYearTable& t) {
         // The death rate of age 0 decides whether the child survives its birth, so here it is
         // surely lost.
         Rate(0, 0, 0, 10000, 0, 0);
         Rate(22, 0, 100, 0, 0, 0);
         Rate(25, 100, 0, 0, 0, 0);
         t.Marry(t.Man(25, 9), t.Woman(22, 11));
       },
       {},
       {"CostarBabyNote", "CostarNBabyNote"}},
      {"the master's wife bears the child of last year's love",
       [](FamilyYearTable& t) { t.Add(0, 24, 3, -1)->baby = 1; },
       {"FamilyBorn"},
       {"Birth"}},
      {"the master's concubine neither conceives by herself nor is proposed to",
       [](FamilyYearTable& t) {
         // All rates that could lead to a child or a proposal are certain, so the quiet year must
         // come from her being the master's concubine.
         Rate(24, 100, 100, 0, 10000, 10000);
         t.Add(0, 24, 4, -1);
       },
       {},
       {}},
      {"the founders never conceive",
       [](FamilyYearTable& t) {
         // The rates would make a child certain; the relations 1 and 2 rule it out.
         Rate(38, 0, 100, 0, 0, 0);
         Rate(40, 100, 0, 0, 0, 0);
         t.Marry(t.Man(40, 1), t.Woman(38, 2));
       },
       {},
       {}},
      {"a widow neither conceives nor is proposed to",
       [](FamilyYearTable& t) {
         Rate(22, 0, 100, 0, 0, 10000);
         Rate(30, 100, 0, 0, 0, 0);
         const auto son = t.Man(30, 9);
         t.Marry(son, t.Woman(22, 11));
         // He dies after the wedding, so she still names him as her spouse. That link keeps
         // proposals away, and his death prevents a child.
         son->death = t.year - 1;
       },
       {},
       {}},
      {"a pregnant widow still gives birth",
       [](FamilyYearTable& t) {
         const auto son = t.Man(30, 9);
         const auto wife = t.Woman(22, 11);
         t.Marry(son, wife);
         son->death = t.year - 1;
         // Giving birth depends on the pregnancy alone, not on a living husband.
         wife->baby = 1;
       },
       {"FamilyBorn"},
       {"Birth"}},
      {"an unmarried daughter is proposed a husband",
       [](FamilyYearTable& t) {
         // The last argument is the women's rate for proposals, and the one before it the men's.
         Rate(20, 0, 0, 0, 0, 10000);
         t.Woman(20, 10);
       },
       {"FamilyMateM"},
       {}},
      {"an unmarried son is proposed a wife",
       [](FamilyYearTable& t) {
         Rate(20, 0, 0, 0, 10000, 0);
         t.Man(20, 9);
       },
       {"FamilyMateF"},
       {}},
      {"a minor is not proposed to",
       [](FamilyYearTable& t) {
         // The rates are certain for both sexes, so it is his age of 15 that holds the proposal
         // back.
         Rate(15, 0, 0, 0, 10000, 10000);
         t.Man(15, 9);
       },
       {},
       {}},
      {"a relation without a match is not proposed to",
       [](FamilyYearTable& t) {
         // Relation 5 names no relation for a partner, so there is nobody to propose.
         Rate(20, 0, 0, 0, 10000, 10000);
         t.Man(20, 5);
       },
       {},
       {}},
      {"a woman older than every husband on offer is not proposed to",
       [](FamilyYearTable& t) {
         // A husband may be at most five years younger, so at least 45, but must be under 40. No
         // age satisfies both.
         Rate(50, 0, 0, 0, 0, 10000);
         t.Woman(50, 10);
       },
       {},
       {}},
      {"an unmarried man beyond the rate table dies and is proposed to",
       [](FamilyYearTable& t) { t.Man(130, 9); },
       {"FamilyDeath", "FamilyMateF"},
       {}},
      {"a son whose study takes him into a higher band rises in post",
       [](FamilyYearTable& t) {
         const auto son = t.Man(20, 9);
         // Just short of the band of post 10201, so one year of study carries him over.
         son->point = 49.5f;
         son->post = 10101;
       },
       {},
       {"CostarPostNote"}},
      {"every step runs whatever the steps before it found",
       [](FamilyYearTable& t) {
         // The notes show the order of the steps: the settled death first, then the new post, then
         // the birth. A step that changed something must not keep the later ones from running.
         t.Man(60, 1)->death = t.year;
         const auto son = t.Man(20, 9);
         son->point = 49.5f;
         son->post = 10101;
         t.Add(0, 24, 3, -1)->baby = 1;
       },
       {"FamilyBorn"},
       {"CostarDeathNote", "CostarPostNote", "Birth"}},
      {"members are visited in the family's order",
       [](FamilyYearTable& t) {
         // Each step goes through the whole family before the next begins, so both deaths come
         // before both proposals. Within a step the daughter is first because she was seated
         // first.
         Rate(20, 0, 0, 10000, 10000, 10000);
         t.Woman(20, 10);
         t.Man(20, 9);
       },
       {"FamilyDeath", "FamilyDeath", "FamilyMateM", "FamilyMateF"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Empty();
    c.seat(*this);
    // Runs the family's part of the year alone. The calendar stays where it is, so the year kept
    // by the fixture remains valid.
    family->NextYear();
    EXPECT_EQ(events, c.events);
    // Whether a child is a son or a daughter is left to chance here, so both notes are brought to
    // one name before comparing.
    auto keys = NoteKeys();
    for (auto& k : keys)
      if (k == "CostarBabyMNote" || k == "CostarBabyFNote") k = "Birth";
    EXPECT_EQ(keys, c.notes);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(FamilyYearTest, EventsCarryTheMembersConcerned) {
  // Death and proposal are both certain for her age. An offered death doesn't take her out of the
  // year, so the proposal still comes.
  Rate(20, 0, 0, 10000, 0, 10000);
  const auto daughter = Add(0, 20, 10);
  family->NextYear();
  ASSERT_EQ(events, (std::vector<std::string>{"FamilyDeath", "FamilyMateM"}));
  EXPECT_EQ(Arg<Member>(0, "costar"), daughter);
  EXPECT_EQ(Arg<Member>(1, "female"), daughter);
  const auto husband = Arg<Member>(1, "male");
  EXPECT_EQ(husband->sex, 1);
  // The husband takes relation 12, the counterpart of the daughter's relation 10.
  EXPECT_EQ(husband->relat, 12);
  EXPECT_EQ(daughter->death, -1);  // the handler fixes the death, not the year
  EXPECT_EQ(daughter->spouse, 0);  // nor is the proposal accepted here
  EXPECT_EQ(family->costars.size(), 1u);
}

TEST_F(FamilyYearTest, ADeathIsDrawnBelowItsRate) {
  Rate(30, 0, 0, 100, 0, 0);
  const auto uncle = Add(1, 30, 5);
  // A roll hits when it is below the rate: with a rate of 100 a roll of 100 misses and 99 hits.
  RandomSource::Instance().Script({100});
  EXPECT_FALSE(family->RandomDeath());
  EXPECT_TRUE(events.empty());
  RandomSource::Instance().Script({99});
  // The result tells whether the family changed, not whether a death was drawn. An offered death
  // gives false; the settled one further down gives true.
  EXPECT_FALSE(family->RandomDeath());
  EXPECT_EQ(events, std::vector<std::string>{"FamilyDeath"});
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);

  uncle->death = year;  // the handler put it off to this year
  TakeEvents();
  // Counts the rolls so far, to show that a settled death is noted without another draw.
  const int rolls = static_cast<int>(RandomSource::Instance().Rolls());
  EXPECT_TRUE(family->RandomDeath());
  EXPECT_EQ(notes, std::vector<std::string>{"CostarDeathNote:RelG5|ZhaoMing"});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(static_cast<int>(RandomSource::Instance().Rolls()), rolls);
  EXPECT_TRUE(uncle->Death());
  // Noted once: in the years after, the member is simply dead.
  notes.clear();
  // The whole life moves on here, so the calendar passes the year of his death.
  Vesk().NextYear();
  Vesk().NextYear();
  EXPECT_EQ(CountEvent("FamilyDeath"), 0);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "CostarDeathNote:RelG5|ZhaoMing"), 0);
}

TEST_F(FamilyYearTest, ConceptionNeedsBothRatesAndALivingHusband) {
  Rate(22, 0, 20, 0, 0, 0);  // hers 20, his 5: a chance of 100 in 10000
  Rate(25, 5, 0, 0, 0, 0);
  const auto son = Add(1, 25, 9);
  const auto wife = Add(0, 22, 11);
  Marry(son, wife);
  RandomSource::Instance().Script({100});
  EXPECT_FALSE(family->RandomBaby());
  EXPECT_EQ(wife->baby, 0);
  RandomSource::Instance().Script({99});
  EXPECT_TRUE(family->RandomBaby());
  EXPECT_EQ(wife->baby, 1);
  EXPECT_EQ(notes, std::vector<std::string>{"CostarBabyNote:RelG11|ZhaoHua"});
  // Already with child she rolls again; a hit notes it again and changes nothing else.
  RandomSource::Instance().Script({0});
  EXPECT_TRUE(family->RandomBaby());
  EXPECT_EQ(wife->baby, 1);
  EXPECT_EQ(notes.size(), 2u);

  Rate(25, 0, 0, 0, 0, 0);  // a husband without a chance: nothing however low the roll
  RandomSource::Instance().Script({0});
  EXPECT_FALSE(family->RandomBaby());
  // A missing row must read as a chance of zero instead of throwing.
  ConfManager::Instance().CostarRates.erase(22);  // her age has no row: no chance either
  Rate(25, 5, 0, 0, 0, 0);
  RandomSource::Instance().Script({0});
  EXPECT_FALSE(family->RandomBaby());
  // Nothing scripted is left over, so the roll was taken even though the chance was nil. Skipping
  // it would shift the draws of everyone after her.
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

TEST_F(FamilyYearTest, ABirthMakesAChildOfTheFamily) {
  Vesk().Master().props[5] = 3;  // the master's looks
  const auto wife = Add(0, 24, 3, -1);
  wife->face = 1;
  // A rate of 500 means that a child is lost on a roll from 0 to 499.
  Rate(0, 0, 0, 500, 0, 0);
  struct Birth {
    int still_roll, sex_roll;
    const char* note;  // "" for a child lost
    int sex, relat;
  };
  // The rows stand on both sides of each threshold. A first roll of 499 loses the child and 500
  // lets it live; a second roll of 49 gives a son and 50 a daughter.
  const std::vector<Birth> births = {
      {499, 0, "CostarNBabyNote:RelG3|ZhaoHua", -1, 0},
      {500, 49, "CostarBabyMNote:RelG3|ZhaoHua|ZhaoMing", 1, 9},
      {500, 50, "CostarBabyFNote:RelG3|ZhaoHua|ZhaoHua", 0, 10},
  };
  for (const auto& b : births) {
    SCOPED_TRACE(b.note);
    wife->baby = 1;
    notes.clear();
    TakeEvents();
    // Kept to show that a lost child uses up no ident, while a living one gets exactly the next.
    const int index = family->index;
    // A lost child takes no roll for its sex. A second scripted value would stay behind and be
    // taken by a later draw.
    if (b.sex < 0)
      RandomSource::Instance().Script({b.still_roll});
    else
      RandomSource::Instance().Script({b.still_roll, b.sex_roll});
    EXPECT_TRUE(family->RandomBorn());
    EXPECT_EQ(wife->baby, 0);
    EXPECT_EQ(notes, std::vector<std::string>{b.note});
    if (b.sex < 0) {
      EXPECT_TRUE(events.empty());
      EXPECT_EQ(family->index, index);
      continue;
    }
    ASSERT_EQ(events, std::vector<std::string>{"FamilyBorn"});
    const auto child = Arg<Member>(0, "child");
    EXPECT_EQ(Arg<Member>(0, "mother"), wife);
    EXPECT_EQ(family->GetCostar(index + 1), child);
    EXPECT_EQ(child->sex, b.sex);
    EXPECT_EQ(child->relat, b.relat);
    EXPECT_EQ(child->birth, year);
    EXPECT_EQ(child->Age(), 0);
    EXPECT_EQ(child->fname, family->fname);
    EXPECT_EQ(child->head, b.sex == 1 ? "hm" : "hf");
    // A son's direction is drawn from the family's studies, so membership is checked instead of a
    // fixed value. A daughter has none.
    if (b.sex == 1)
      EXPECT_TRUE(family->studys.contains(child->dirct));
    else
      EXPECT_EQ(child->dirct, -1);
    EXPECT_GE(child->face, 1);  // between the mother's looks and the master's
    EXPECT_LE(child->face, 3);
    EXPECT_EQ(child->point, 0);
    EXPECT_EQ(child->post, -1);
    EXPECT_EQ(child->death, -1);
    EXPECT_EQ(child->trait, -1);
    EXPECT_EQ(child->spouse, 0);
    EXPECT_EQ(child->baby, 0);
  }
  EXPECT_EQ(RandomSource::Instance().Pending(), 0u);
}

TEST_F(FamilyYearTest, AChildsLooksLieBetweenItsParents) {
  Rate(0, 0, 0, 0, 0, 0);
  const auto son = Add(1, 25, 9);
  const auto wife = Add(0, 22, 11);
  Marry(son, wife);
  son->face = 3;
  wife->face = 1;
  // A daughter (sex roll 50): the looks roll picks among levels 1 to 3 alone.
  for (int roll = 0; roll < 3; ++roll) {
    wife->baby = 1;
    // The first roll is for survival, and at a rate of 0 even a 0 doesn't lose the child. The
    // third is added to the lower of the parents' looks: with 1 and 3, rolls 0, 1 and 2 give 1, 2
    // and 3.
    RandomSource::Instance().Script({0, 50, roll});
    family->RandomBorn();
    EXPECT_EQ(family->GetCostar(family->index)->face, roll + 1);
  }
  // With equal parents the range is a single value, so the child has looks of 2 whatever is drawn.
  son->face = 2;
  wife->face = 2;
  for (int round = 0; round < 10; ++round) {
    wife->baby = 1;
    family->RandomBorn();
    EXPECT_EQ(family->GetCostar(family->index)->face, 2);
  }
}

TEST_F(FamilyYearTest, ProposedPartnersAreOfTheRightAgeAndStanding) {
  // At 30 she may be offered husbands from 25 to 39, and the son of 18 wives from 16 to 22. The
  // partners are drawn afresh in each round, so sixty rounds probe the bounds.
  const auto daughter = Add(0, 30, 10);
  const auto son = Add(1, 18, 9);
  // The fixture's family level asks looks and character of at least 2 of those marrying in.
  for (int round = 0; round < 60; ++round) {
    const auto husband = family->RandomMateM(daughter);
    ASSERT_TRUE(husband);
    EXPECT_GE(husband->Age(), 25);  // no more than five years younger than she
    EXPECT_LT(husband->Age(), 40);
    EXPECT_EQ(husband->sex, 1);
    EXPECT_EQ(husband->relat, 12);
    EXPECT_GE(husband->fchar, 2);
    EXPECT_TRUE(family->studys.contains(husband->dirct));
    EXPECT_GT(husband->point, 0);
    // A newcomer's post is already worked out from his points when he is proposed; he doesn't
    // arrive with the mark for no post.
    EXPECT_NE(husband->post, -1);
    EXPECT_EQ(husband->head, "hm");
    EXPECT_EQ(husband->spouse, 0);

    const auto wife = family->RandomMateF(son);
    ASSERT_TRUE(wife);
    EXPECT_GE(wife->Age(), 16);
    EXPECT_LT(wife->Age(), 23);  // no more than five years older than he
    EXPECT_EQ(wife->sex, 0);
    EXPECT_EQ(wife->relat, 11);
    EXPECT_GE(wife->face, 2);
    EXPECT_EQ(wife->dirct, -1);
    EXPECT_EQ(wife->point, 0);
    EXPECT_EQ(wife->post, -1);
    EXPECT_EQ(wife->head, "hf");
  }
  EXPECT_EQ(family->costars.size(), 2u);  // proposals are not members yet
}

TEST_F(FamilyYearTest, APartnerWithAnEmptyAgeRangeIsNotProposed) {
  const auto widow = Add(0, 45, 10);  // any husband would be 40 or more
  const auto son = Add(1, 20, 9);
  // An empty range must be noticed before anything is drawn: a draw would have no valid age to
  // give and would shift later rolls.
  const int rolls = static_cast<int>(RandomSource::Instance().Rolls());
  EXPECT_EQ(family->RandomMateM(widow), nullptr);
  // The upper end of a wife's age now meets the lower end of 16, so no age remains.
  ConfManager::Instance().ConstInts["FemaleMarryLmt"] = 16;  // no wife young enough
  EXPECT_EQ(family->RandomMateF(son), nullptr);
  EXPECT_EQ(static_cast<int>(RandomSource::Instance().Rolls()), rolls);

  // Both proposals are now certain to be drawn, which shows that a missing partner ends quietly:
  // no event and no logged error.
  Rate(45, 0, 0, 0, 0, 10000);
  Rate(20, 0, 0, 0, 10000, 0);
  family->RandomMate();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(FamilyYearTest, AProposalIsDrawnBelowItsRate) {
  // Men and women get different rates so that a mix-up would show: 300 counts for the son and 200
  // for the daughter.
  Rate(20, 0, 0, 0, 300, 200);
  const auto daughter = Add(0, 20, 10);
  RandomSource::Instance().Script({200});
  family->RandomMate();
  EXPECT_TRUE(events.empty());
  RandomSource::Instance().Script({199});  // the husband's own draws come from the generator
  family->RandomMate();
  EXPECT_EQ(events, std::vector<std::string>{"FamilyMateM"});

  // She was seated first and would take the next scripted roll, so she has to be out of the draw
  // before the son is tested. Any spouse ident does; no member 99 is needed.
  daughter->spouse = 99;  // married away
  TakeEvents();
  Add(1, 20, 9);
  RandomSource::Instance().Script({300});
  family->RandomMate();
  EXPECT_TRUE(events.empty());
  RandomSource::Instance().Script({299});
  family->RandomMate();
  EXPECT_EQ(events, std::vector<std::string>{"FamilyMateF"});
}

TEST_F(FamilyYearTest, StudyRaisesPointsToTheirCeilingAndMovesPosts) {
  const auto son = Add(1, 20, 9);
  son->point = 49;
  son->post = 10101;
  // The gain is 1.5 times 2, so 49 becomes 52 and enters the band of post 10201.
  RandomSource::Instance().ScriptFloats({1.5f});  // times the direction's speed of 2
  EXPECT_TRUE(family->RandomPost());
  EXPECT_FLOAT_EQ(son->point, 52);
  EXPECT_EQ(son->post, 10201);
  EXPECT_EQ(notes, std::vector<std::string>{"CostarPostNote:RelG9|ZhaoMing|Work10201"});

  notes.clear();
  son->point = 99;  // the direction's property stops at 100
  // The gain of 4 would lead to 103, so the ceiling is what sets the result.
  RandomSource::Instance().ScriptFloats({2.0f});
  EXPECT_TRUE(family->RandomPost());
  EXPECT_FLOAT_EQ(son->point, 100);
  EXPECT_EQ(son->post, 10201);  // same band: same post, no note
  EXPECT_TRUE(notes.empty());

  // Points beyond every band of the direction: the post is lost, and the note names no post.
  auto prop = std::make_shared<MasterProp>(*ConfManager::Instance().MasterProps.at(101));
  // Lifts the ceiling, which would otherwise pull the points back to 100 before the post is
  // chosen.
  prop->max_value = 1000000;
  ConfManager::Instance().MasterProps[101] = prop;
  son->point = 200000;
  EXPECT_TRUE(family->RandomPost());
  EXPECT_EQ(son->post, -1);
  EXPECT_EQ(notes, std::vector<std::string>{"CostarPostNote:RelG9|ZhaoMing|"});
}

TEST_F(FamilyYearTest, OnlyLivingMenOfSchoolAgeStudy) {
  // At five he is a year too young. Moving his birth back by one year further down is enough to
  // let him study.
  const auto boy = Add(1, 5, 9);
  const auto girl = Add(0, 20, 10);
  const auto dead = Add(1, 30, 5);
  dead->death = year - 1;
  const float before = dead->point;
  // None of the three may study, so the step reports no change.
  EXPECT_FALSE(family->RandomPost());
  EXPECT_EQ(boy->point, 60);
  EXPECT_EQ(girl->point, 0);
  EXPECT_EQ(dead->point, before);
  boy->birth = year - 6;
  EXPECT_TRUE(family->RandomPost());
  EXPECT_GT(boy->point, 60);
}

TEST_F(FamilyYearTest, InARulingHouseSonsStudyButHoldNoPosts) {
  ASSERT_TRUE(Vesk().Create(0, 1, 2));
  // The new life may hold another family and year, so the pointer and the year kept by the fixture
  // are taken again before Empty and Add use them.
  family = &Vesk().Family();
  year = Vesk().Year();
  ASSERT_TRUE(family->IsLeader());
  Empty();
  const auto son = Add(1, 20, 9);
  son->point = 49;
  son->post = 0;
  // The step reports a change because of the points alone; the post stays at 0 although the points
  // grow.
  EXPECT_TRUE(family->RandomPost());
  EXPECT_GT(son->point, 49);
  EXPECT_EQ(son->post, 0);
  EXPECT_TRUE(notes.empty());
  // A husband who marries into it still brings his post.
  const auto daughter = Add(0, 20, 10);
  for (int round = 0; round < 20; ++round) EXPECT_GT(family->RandomMateM(daughter)->post, 0);
}

TEST_F(FamilyYearTest, TheYearMarksTheFamilyChangedOnlyWhenAStepChangedIt) {
  Add(0, 30, 10)->spouse = 99;  // a daughter married away: nothing for her to do
  // Saving clears the mark of a change, so a mark seen after the year can come from that year
  // alone.
  Vesk().Save();
  ASSERT_FALSE(family->Changed());
  family->NextYear();
  EXPECT_FALSE(family->Changed());
  Add(1, 20, 9)->spouse = 99;  // a man studies every year
  // Adding the man changed the family as well, so it is saved again before the year runs.
  Vesk().Save();
  family->NextYear();
  EXPECT_TRUE(family->Changed());
}

TEST_F(FamilyYearTest, ABirthIsSavedWithTheFamily) {
  // At a death rate of 0 the child can't be lost, so two members are certain.
  Rate(0, 0, 0, 0, 0, 0);
  Add(0, 24, 3, -1)->baby = 1;
  family->NextYear();
  ASSERT_EQ(family->costars.size(), 2u);
  Vesk().Save();
  const int slot = 0;
  Restart();
  Vesk().Load(slot);
  // After the restart the family is fetched anew from the loaded life, not through the pointer
  // kept in SetUp.
  const auto& loaded = Vesk().Family();
  ASSERT_EQ(loaded.costars.size(), 2u);
  // The mother is no longer pregnant in the save either; otherwise the same child would be born
  // again after loading.
  EXPECT_EQ(loaded.GetCostar(1)->baby, 0);
  EXPECT_EQ(loaded.GetCostar(2)->birth, year);
  // The counter has to be saved with the members, or a child born after loading could be given an
  // ident already in use.
  EXPECT_EQ(loaded.index, 2);
}

}  // namespace
}  // namespace tess::data::testing
