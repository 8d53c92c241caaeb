#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/LifeFixture.h"
#include "life/MasterData.h"
#include "life/RelatType.h"
#include "life/VeskData.h"

namespace tess::data::testing {
namespace {

using Member = std::shared_ptr<CostarData>;

// Lives of the default story played the way a player answers the family: the master takes a
// wife at eighteen and spends time with her every year; every proposal is accepted and every
// death taken at once, as the family's popups would do.
class DefaultStoryFamilyTest : public LifeTest {
 protected:
  DefaultStoryFamilyTest() : LifeTest(TESS_ASSET_DIR, 1) {}

  void Answer() {
    auto& family = Vesk().Family();
    for (std::size_t i = 0; i < events.size(); ++i) {
      const auto& args = event_args[i];
      const auto member = [&args](const char* name) {
        return std::any_cast<Member>(args.at(name));
      };
      ++counts[events[i]];
      if (events[i] == "FamilyDeath") {
        member("costar")->death = Vesk().Year();
        family.Change();
      } else if (events[i] == "FamilyMateF" || events[i] == "FamilyMateM") {
        const bool joins_female = events[i] == "FamilyMateF";
        const auto incomer = member(joins_female ? "female" : "male");
        const auto own = member(joins_female ? "male" : "female");
        ASSERT_TRUE(family.AddCostar(incomer));
        incomer->spouse = own->ident;
        own->spouse = incomer->ident;
      }
    }
    TakeEvents();
  }

  void TakeAWife() {
    auto& family = Vesk().Family();
    auto wife = std::make_shared<CostarData>(&family);
    wife->sex = 0;
    wife->birth = Vesk().Year() - 17;
    wife->death = -1;
    wife->relat = 3;
    wife->fchar = 3;
    wife->face = 3;
    wife->trait = -1;
    wife->dirct = -1;
    wife->post = -1;
    wife->spouse = -1;
    wife->fname = family.fname;
    wife->lname = "FigureName_Female_001";
    ASSERT_TRUE(family.AddCostar(wife));
  }

  void Love() {
    const auto& conf = *ConfManager::Instance().CostarOprts.at(2);
    for (const auto& wife : Vesk().Family().GetCostars(RelatType::妻)) {
      std::string error;
      if (!wife->CheckLmt(conf.appear_lmt2) || !Vesk().CanCost(conf.cost, error)) continue;
      Vesk().DoCost(conf.cost);
      wife->DoLove(conf);
    }
  }

  std::map<std::string, int> counts;
};

TEST_F(DefaultStoryFamilyTest, AFamilyIsBornMarriesAndDies) {
  const auto& births = ConfManager::Instance().StoryBorns.at(1);
  int lives = 0;
  for (const auto& [born, row] : births) {
    SCOPED_TRACE("birth " + std::to_string(born));
    ASSERT_TRUE(Vesk().Create(0, 1, born));
    TakeEvents();
    while (!Vesk().Master().Death()) {
      auto& master = Vesk().Master();
      if (master.Age() >= 18 && master.GetProp(MasterPropType::HasWife) == 0) TakeAWife();
      Love();
      Vesk().NextYear();
      Answer();
    }
    ++lives;
    // Every marriage links both partners, and every spouse named is a member.
    for (const auto& [id, m] : Vesk().Family().costars) {
      if (m->spouse <= 0) continue;
      const auto partner = Vesk().Family().GetCostar(m->spouse);
      ASSERT_NE(partner, nullptr) << m->ident;
      EXPECT_EQ(partner->spouse, m->ident);
      EXPECT_NE(partner->sex == 1, m->sex == 1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  ASSERT_GT(lives, 0);
  // Over a handful of lives each kind of family year shows up more than once.
  EXPECT_GT(counts["FamilyBorn"], lives);
  EXPECT_GT(counts["FamilyMateF"] + counts["FamilyMateM"], lives);
  EXPECT_GT(counts["FamilyDeath"], lives);
}

}  // namespace
}  // namespace tess::data::testing
