/*
 * Tests one whole life as VeskData runs it: creating it, passing years, drawing random events,
 * scoring it, and saving and loading it section by section. The year, birth and story numbers and
 * the five packed sections lie under keys starting with the slot number, such as "0_master".
 * LifeFixture supplies the life and gathers the events, notes and errors it produces, so tests
 * clear these lists before the step they measure. Restart followed by Load is how a test sees what
 * was really stored.
 */
#include <gtest/gtest.h>

#include <any>

#include "config/ConfManager.h"
#include "engine/Prefs.h"
#include "foundation/JsonText.h"
#include "life/AchievementData.h"
#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/ResultData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"

namespace tess::data::testing {
namespace {

// The saved text of every section, as the store would write it.
std::vector<std::string> Sections(const VeskData& v) {
  // A section without a record becomes empty text, which keeps the positions fixed: 0 year, 1
  // born, 2 story, 3 world, 4 family, 5 master, 6 record, 7 achievement. Later tests index by
  // these numbers.
  const auto text = [](const std::optional<Record>& r) { return r ? *JsonText::Write(*r) : ""; };
  return {std::to_string(v.Year()), std::to_string(v.Born()),    std::to_string(v.StoryId()),
          text(v.World().Pack()),   text(v.Family().Pack()),     text(v.Master().Pack()),
          text(v.Record().Pack()),  text(v.Achievement().Pack())};
}

// Adds nothing to LifeTest but gives the suite its own name. The tests in the second namespace
// block below use it too.
class VeskDataTest : public LifeTest {};

TEST_F(VeskDataTest, ANewLifeStartsWithOneNoteAndIsSaved) {
  EXPECT_FALSE(Vesk().Exist(0));
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  EXPECT_TRUE(Vesk().Exist(0));
  EXPECT_EQ(Vesk().Year(), 116);
  EXPECT_EQ(Vesk().Born(), 1);
  EXPECT_EQ(Vesk().StoryId(), 1);
  EXPECT_EQ(Vesk().Record().notes.front(), "Year 116");
  EXPECT_EQ(notes, Vesk().Record().notes);
  // A count of 0 shows that creating a life has not yet drawn random event 1.
  EXPECT_EQ(Vesk().Record().GetEvent(1), 0);
  EXPECT_EQ(events, std::vector<std::string>{"MasterStart"});
}

TEST_F(VeskDataTest, ASavedLifeReadsBackSectionBySection) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& v = Vesk();
  // Put something into every container that is saved.
  v.Master().lowers.insert(90001);
  v.Master().lowerds[90001] = 130;
  v.Master().memorys.insert(3005);
  v.Master().estates[1] = 2;
  v.Master().figures[90002] = 4;
  v.Master().workhs.insert(10101);
  v.Master().tasks.insert(7);
  v.Master().UpdProp(10, 40101);
  auto beauty = std::make_shared<CostarData>(&v.Family());
  beauty->fname = "Xi";
  // 2.5 has an exact binary form, so the loaded value can be compared for equality.
  beauty->point = 2.5f;
  beauty->birth = v.Year() - 18;
  v.Master().beautys.push_back(beauty);
  v.World().GetForce(2)->buffs[2002] = 3;
  v.World().GetForce(2)->DoRegion(9);
  v.Record().AddTask(3);
  v.Record().AddGoods(4);
  v.Record().AddReward(5);
  v.Record().AddFigure(90001);
  v.Achievement().reward[1] = 16;
  // Writing straight into a public container cannot flag its section as changed, so Change is
  // called by hand here and for the master.
  v.Achievement().Change();
  v.Master().Change();
  v.NextYear();
  // No Save follows, so NextYear itself has to store everything the comparison after the restart
  // expects.
  v.NextYear();
  const auto before = Sections(v);

  Restart();
  EXPECT_TRUE(Vesk().Exist(0));
  Vesk().Load(0);
  EXPECT_EQ(Sections(Vesk()), before);
  // Loading a living master announces nothing. A dead one is announced again, as the old age test
  // below shows.
  EXPECT_TRUE(events.empty());
  const auto& family = Vesk().Family();
  // Members, forces and beauties point back to their owner. These pointers cannot come from the
  // stored text, so Load has to set them to the new objects.
  for (const auto& [id, m] : family.costars) EXPECT_EQ(m->family, &family);
  for (const auto& [id, f] : Vesk().World().forces) EXPECT_EQ(f->world, &Vesk().World());
  EXPECT_EQ(Vesk().Master().beautys.at(0)->family, &family);
  EXPECT_EQ(Vesk().Master().beautys.at(0)->point, 2.5f);
}

TEST_F(VeskDataTest, SavingTwiceWithoutAChangeWritesNothing) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));  // saved once
  // Stored values replaced behind the store's back show any key written again.
  auto& settings = engine::Prefs::Instance();
  for (const char* key : {"0_year", "0_born", "0_story"}) settings.SetInt(key, -7);
  for (const char* key : {"0_world", "0_family", "0_master", "0_record", "0_Achievement"})
    settings.SetString(key, "marker");
  Vesk().Save();
  Restart();  // the explicit save ran: the markers are durable
  const auto& stored = engine::Prefs::Instance();
  for (const char* key : {"0_year", "0_born", "0_story"}) EXPECT_EQ(stored.GetInt(key), -7) << key;
  for (const char* key : {"0_world", "0_family", "0_master", "0_record", "0_Achievement"})
    EXPECT_EQ(stored.GetString(key), "marker") << key;
}

TEST_F(VeskDataTest, TheMasterDiesOfOldAgeInsteadOfAYear) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& m = Vesk().Master();
  // The master starts at 16, so the limit is 17. The first NextYear brings him to 17 alive; the
  // second ends in death, leaving the year number as it was and adding no note.
  m.props[50] = m.Age() + 1;
  Vesk().NextYear();
  EXPECT_FALSE(m.Death());
  const int year = Vesk().Year();
  TakeEvents();
  notes.clear();
  Vesk().NextYear();
  EXPECT_EQ(m.death, 1);
  EXPECT_EQ(Vesk().Year(), year);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"MasterDeath"});
  EXPECT_TRUE(notes.empty());
  Restart();
  Vesk().Load(0);
  // The death was stored without an explicit Save, and loading the life raises MasterDeath once
  // more.
  EXPECT_EQ(Vesk().Master().death, 1);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"MasterDeath"});
}

TEST_F(VeskDataTest, RandomEventsRespectTheirCountLimits) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  TakeEvents();
  // Event 1 (limit 2) is the only one left that can appear: 2 never, 3 never holds.
  EXPECT_TRUE(Vesk().RandEvent(EventKind::Item, 0));
  EXPECT_TRUE(Vesk().RandEvent(EventKind::Item, 0));
  // The third draw finds event 1 used up, so it returns false and the count stays at 2.
  EXPECT_FALSE(Vesk().RandEvent(EventKind::Item, 0));
  EXPECT_EQ(Vesk().Record().GetEvent(1), 2);
  EXPECT_EQ(Vesk().Record().GetEvent(2), 0);
  ASSERT_EQ(TakeEvents(), (std::vector<std::string>{"EventAppear", "EventAppear"}));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Vesk().RandEvent(EventKind::Work, 10101));  // no limit
  EXPECT_EQ(Vesk().Record().GetEvent(2000001), 5);
  // any_cast needs the exact stored type, including the const; any other type throws.
  const auto conf = std::any_cast<std::shared_ptr<const EventItem>>(event_args.back().at("conf"));
  EXPECT_EQ(conf->id, 2000001);
  TakeEvents();
  EXPECT_FALSE(Vesk().RandEvent(EventKind::Work, 4));
  EXPECT_FALSE(Vesk().RandEvent(EventKind::Study, 1));
  // A value outside the named kinds is answered with false, like a kind that has nothing to offer.
  EXPECT_FALSE(Vesk().RandEvent(static_cast<EventKind>(9), 0));
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(VeskDataTest, TheResultScoresEveryKind) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  auto& m = Vesk().Master();
  // An odd amount makes the truncation visible: half of 101 is 50.5 and scores 50.
  m.props[2] = 101;
  m.props[3] = 40;
  m.props[4] = 7;
  m.props[101] = 3;
  m.props[102] = 2;
  m.estates[1] = 2;
  m.memorys.insert(3005);
  m.memorys.insert(1001);
  const auto r = Vesk().BuildResult();
  EXPECT_EQ(r->fname, m.fname);
  EXPECT_EQ(r->age, 16);
  EXPECT_EQ(r->born, 1);
  EXPECT_EQ(r->money, 101);
  EXPECT_EQ(r->sign, 1);
  EXPECT_EQ(r->flevel, 1);
  EXPECT_EQ(r->GetScore(1), 50);  // 0.5 x 101, truncated
  EXPECT_EQ(r->GetScore(2), 20);
  EXPECT_EQ(r->GetScore(3), 3);
  EXPECT_EQ(r->GetScore(4), 10);
  // A kind that scores nothing has no entry at all, so the map is asked directly instead of
  // comparing GetScore with 0.
  EXPECT_FALSE(r->scores.contains(5));  // no career level 0
  EXPECT_EQ(r->GetScore(6), 3 * 2 + 2 * 3);
  EXPECT_EQ(r->GetScore(7), 9);
  EXPECT_EQ(r->GetScore(8), 10);
  EXPECT_FALSE(r->scores.contains(9));
  // The parts add up to 114.
  EXPECT_EQ(r->score, 50 + 20 + 3 + 10 + 12 + 9 + 10);
  EXPECT_EQ(r->remarks, std::vector<int>{1});
  m.props[10] = 40101;
  // The first result was taken before the career was set, so a new one is built.
  EXPECT_EQ(Vesk().BuildResult()->GetScore(5), 40);
}

TEST_F(VeskDataTest, ALostSectionKeepsWhatIsInMemory) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  Vesk().NextYear();
  const auto saved = Sections(Vesk());
  // Changed in memory only: the two sections about to be lost, and the master, which loads.
  Vesk().World().GetForce(1)->popul += 1;
  Vesk().Family().fname = "Lost";
  Vesk().Master().props[2] += 1;
  const auto in_memory = Sections(Vesk());
  // Makes sure each change shows up in the packed text; otherwise the comparisons after Load would
  // prove nothing.
  for (const int i : {3, 4, 5}) ASSERT_NE(in_memory[i], saved[i]) << i;
  // The two sections are lost in different ways: one key is missing, the other holds text that
  // does not parse.
  engine::Prefs::Instance().DeleteKey("0_family");
  engine::Prefs::Instance().SetString("0_world", "{broken");
  Vesk().Load(0);
  const auto loaded = Sections(Vesk());
  EXPECT_EQ(loaded[3], in_memory[3]) << "world";
  EXPECT_EQ(loaded[4], in_memory[4]) << "family";
  // Every section that could be read returns to its stored state, so the master loses the 1 added
  // to property 2, while the family name stays "Lost".
  for (const int i : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(loaded[i], saved[i]) << i;
}

}  // namespace
}  // namespace tess::data::testing

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"

namespace tess::data::testing {
namespace {

// An empty component that gives AsyncLoad an object to run on.
class Loader : public engine::Component {};

TEST_F(VeskDataTest, TheAccountLoadsOneFrameBeforeTheEndAction) {
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
  int ended = 0;
  DataManager::Instance().AsyncLoad(*loader, [&ended] { ++ended; });
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(DataManager::Instance().SpaceData().Storys().empty());  // the free story, at once
  StepFrames(1);
  EXPECT_EQ(ended, 1);
  // Further frames must not run the end action a second time.
  StepFrames(3);
  EXPECT_EQ(ended, 1);
  engine::GameObject::Destroy(&loader->gameObject());
}

TEST_F(VeskDataTest, ARefusedNewLifeReturnsFalseAndLeavesTheOldLifeWhole) {
  struct Case {
    const char* name;
    int story, born, guest_level;
  };
  // Each row makes Create fail for a different reason; the rest of its values are usable.
  const Case cases[] = {
      {"unknown story", 9, 1, 1},
      {"guest level without a row", 1, 1, 999},
      {"birth that founds no family", 1, 999, 1},
  };
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  const std::string old_master = engine::Prefs::Instance().GetString("0_master");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager::Instance().SpaceData().SetLevel(c.guest_level);
    // Starts as true, so a Create that threw would fail the check for false as well.
    bool created = true;
    EXPECT_NO_THROW(created = Vesk().Create(0, c.story, c.born));
    EXPECT_FALSE(created);
    // Puts a valid guest level back, so that the next case fails only for its own reason.
    DataManager::Instance().SpaceData().SetLevel(1);
    Vesk().Save();  // whatever saves next commits no erase of the old life
    Restart();
    EXPECT_TRUE(Vesk().Exist(0));
    EXPECT_EQ(engine::Prefs::Instance().GetString("0_master"), old_master);
  }
}

TEST_F(VeskDataTest, ALimitThatCannotBeCheckedIsReportedOnceAndDoesNotHold) {
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  errors.clear();
  for (int year = 0; year < 3; ++year) {
    EXPECT_FALSE(Vesk().CheckLmt("9999#2#1"));
    EXPECT_FALSE(Vesk().CheckLmt("2#1"));
  }
  // Six checks used two different texts, so each text is reported once however often it is
  // checked.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"9999#2#1\""), std::string::npos);
}

TEST_F(VeskDataTest, AnUnknownStoryCreatesNoLife) {
  EXPECT_FALSE(Vesk().Create(0, 9, 1));
  EXPECT_FALSE(Vesk().Exist(0));
  // The refusal is reported exactly once.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace tess::data::testing
