/*
 * Sets up a common family for tests and supplies the rows, texts and members they need. SetUp
 * creates the life and then discards the events, notes and tips of that creation, so tests start
 * from empty records. Rows and texts go straight into the shared ConfManager.
 */
#include "life/FamilyFixture.h"

#include "config/ConfManager.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/VeskData.h"

namespace tess::data::testing {

void FamilyTest::SetUp() {
  LifeTest::SetUp();
  ASSERT_TRUE(Vesk().Create(0, 1, 1));
  family = &Vesk().Family();
  year = Vesk().Year();
  TakeEvents();
  notes.clear();
  tips.clear();
}

void FamilyTest::Text(const std::string& key, const std::string& text) {
  auto row = std::make_shared<LangInfo>();
  row->key = key;
  row->schinese = text;
  ConfManager::Instance().LangInfos[key] = row;
}

// Replaces the whole row for this age, so a second call for the same age drops the earlier
// chances.
void FamilyTest::Rate(int age, int baby_m, int baby_f, int death, int mate_m, int mate_f) {
  auto row = std::make_shared<CostarRate>();
  row->age = age;
  row->baby_mrate = baby_m;
  row->baby_frate = baby_f;
  row->death_rate = death;
  row->mate_mrate = mate_m;
  row->mate_frate = mate_f;
  ConfManager::Instance().CostarRates[age] = row;
}

std::shared_ptr<CostarData> FamilyTest::Add(int sex, int age, int relat, int spouse) {
  auto c = std::make_shared<CostarData>(family);
  c->sex = sex;
  c->birth = year - age;
  c->death = -1;
  c->relat = relat;
  c->fchar = 1;
  c->face = 2;
  c->trait = -1;
  c->dirct = sex == 1 ? 1 : -1;
  c->point = sex == 1 ? 60 : 0;
  c->post = sex == 1 ? 10201 : -1;
  c->spouse = spouse;
  c->fname = "Zhao";
  c->lname = sex == 1 ? "Ming" : "Hua";
  EXPECT_TRUE(family->AddCostar(c));
  return c;
}

// Links members by ident, so both must have been added to the family before.
void FamilyTest::Marry(const std::shared_ptr<CostarData>& a, const std::shared_ptr<CostarData>& b) {
  a->spouse = b->ident;
  b->spouse = a->ident;
}

}  // namespace tess::data::testing
