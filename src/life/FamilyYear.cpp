// The family's year: members die, study and rise in post, conceive, give birth and receive
// proposals. Members met here are drawn too: children, and the partners proposed to them.
#include <algorithm>
#include <cstdint>

#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/LifeConf.h"
#include "life/LifeMath.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;
using Member = std::shared_ptr<CostarData>;

// A chance in ten-thousandths.
bool Chance(int64_t rate) { return CommonTool::Random(0, 10000) < rate; }

// Null for an age the table does not cover. The callers read that differently: for death and
// marriage the roll is skipped and counts as passed, while for conception the rate becomes 0.
std::shared_ptr<const CostarRate> AgeRow(int age) { return C::Find(C::M().CostarRates, age); }

const CostarRelat& RelatRow(int relat) {
  return *C::Row(C::M().CostarRelats, relat, "CostarRelats");
}

void Note(VeskData& life, const char* key, std::initializer_list<std::string> args) {
  life.DoNoteNotify(C::Format(C::Text(key), args));
}
}  // namespace

std::vector<Member> FamilyData::Snapshot() const {
  std::vector<Member> out;
  out.reserve(costars.size());
  // The copied pointers also keep a member alive if an event handler removes it during the walk.
  for (const auto& [id, m] : costars) out.push_back(m);
  return out;
}

int FamilyData::PickFace(int min_level) {
  const auto row = C::PickValue(C::M().FigureFaces, [min_level](const auto& r) {
    return r->level < min_level ? 0 : r->weight;
  });
  return row ? row->level : 0;
}

int FamilyData::PickChar(int min_level) {
  const auto row = C::PickValue(C::M().FigureChars, [min_level](const auto& r) {
    return r->level < min_level ? 0 : r->weight;
  });
  return row ? row->level : 0;
}

// The member belongs to no map yet and has no ident until AddCostar gives it one. Callers fill in
// birth, relation, looks and names.
std::shared_ptr<CostarData> FamilyData::NewMember(int sex) {
  auto m = std::make_shared<CostarData>(this);
  m->sex = sex;
  m->death = -1;
  m->trait = -1;
  m->dirct = -1;
  m->point = 0;
  m->post = -1;
  m->baby = 0;
  // Zero means unmarried and free to receive proposals, unlike the -1 of the master's wives.
  m->spouse = 0;
  m->head = C::Str(sex == 1 ? "MaleDefaultHead" : "FemaleDefaultHead");
  return m;
}

float FamilyData::StudyPoints(int fchar, int dirct, int years) {
  const auto& cm = C::M();
  const auto& ch = C::Row(cm.FigureChars, fchar, "FigureChars");
  const auto& st = C::Row(cm.StudyItems, dirct, "StudyItems");
  // One rate is drawn for the whole span instead of one for each year. A drawn rate of 2 over 10
  // years at a speed of 3 gives 60 points.
  return CommonTool::Random(ch->study_dw, ch->study_up) * static_cast<float>(years) *
         static_cast<float>(st->costar_speed);
}

void FamilyData::NextYear() {
  // Every step runs, whatever the ones before it reported.
  bool changed = RandomDeath();
  // The call stands to the left of ||, so an earlier true cannot short-circuit it away.
  changed = RandomPost() || changed;
  changed = RandomBaby() || changed;
  // Births come right after conceptions, so a pregnancy that begins in RandomBaby is settled
  // within the same year.
  changed = RandomBorn() || changed;
  // Proposals only raise events and alter no member, so there is no result to collect.
  RandomMate();
  if (changed) Change();
}

bool FamilyData::RandomDeath() {
  const int year = Life().Year();
  bool changed = false;
  for (const auto& m : Snapshot()) {
    if (m->death == year) {  // a death put off to this year
      Note(Life(), "CostarDeathNote", {m->Sign(), m->Name()});
      changed = true;
      continue;
    }
    // A positive death year has already been fixed, so the member is not rolled for again before
    // it comes.
    if (m->Death() || m->death > 0) continue;
    // An age beyond the table is certain death; the handler fixes the year.
    if (const auto row = AgeRow(m->Age()); row && !Chance(row->death_rate)) continue;
    // The death is only announced here and nothing is written to the member, which is why changed
    // stays as it was.
    Life().DoEventNotify("FamilyDeath", {{"costar", m}});
  }
  return changed;
}

bool FamilyData::RandomPost() {
  const auto level_row = LevelRow();
  const bool leader = level_row && level_row->leader > 0;
  const int study_age = C::Int("CostarStudyAge");
  bool changed = false;
  for (const auto& m : Snapshot()) {
    if (m->sex != 1 || m->Death() || m->Age() < study_age) continue;
    // Set before any post is drawn, because a year of study alters the points even when the post
    // stays the same.
    changed = true;
    m->point += StudyPoints(m->fchar, m->dirct, 1);
    const auto& study = C::Row(C::M().StudyItems, m->dirct, "StudyItems");
    const auto& prop = C::Row(C::M().MasterProps, study->gain_key, "MasterProps");
    // Points stop at the maximum of the master's property that this study raises, so a member
    // cannot outgrow the master's own scale.
    if (m->point > static_cast<float>(prop->max_value))
      m->point = static_cast<float>(prop->max_value);
    // Placed after the points are added, so men of a ruling house go on studying although they
    // receive no post.
    if (leader) continue;  // a ruling house's members hold no posts
    const int p = VeskTool::RandomPost(m->dirct, LifeMath::Trunc(m->point));
    // Only a move to another hundred counts: a draw of 415 leaves a held 412 as it is, without a
    // note.
    if (p / 100 == m->post / 100) continue;
    m->post = p;
    Note(Life(), "CostarPostNote", {m->Sign(), m->Name(), VeskTool::GetPostName(m->post)});
  }
  return changed;
}

bool FamilyData::RandomBaby() {
  bool changed = false;
  for (const auto& m : Snapshot()) {
    // A negative boy relation means that the family has no place for this woman's children.
    // RandomChild would otherwise hand that value to the child.
    if (m->sex == 1 || m->Death() || m->relat < 5 || RelatRow(m->relat).boy < 0) continue;
    // The master's wives (spouse -1) conceive only through the master; widows not at all.
    const auto husband = m->spouse > 0 ? GetCostar(m->spouse) : nullptr;
    if (!husband || husband->Death()) continue;
    const auto frow = AgeRow(m->Age());
    const auto mrow = AgeRow(husband->Age());
    const int64_t frate = frow ? frow->baby_frate : 0;
    const int64_t mrate = mrow ? mrow->baby_mrate : 0;
    // The two rates multiply to ten-thousandths, so each acts as a percentage: 50 for her and 40
    // for him make 2000, a chance of 20%. A missing row on either side makes the product 0, and
    // nothing is conceived.
    if (!Chance(frate * mrate)) continue;
    m->baby = 1;
    Note(Life(), "CostarBabyNote", {m->Sign(), m->Name()});
    changed = true;
  }
  return changed;
}

bool FamilyData::RandomBorn() {
  bool changed = false;
  for (const auto& mother : Snapshot()) {
    if (mother->baby == 0 || mother->Death()) continue;
    // Cleared before the roll, so the pregnancy ends whether or not the child lives and is not
    // handled again next year.
    mother->baby = 0;
    changed = true;
    // The death rate of age 0 serves as the chance of losing the child at birth.
    if (Chance(C::Row(C::M().CostarRates, 0, "CostarRates")->death_rate)) {
      Note(Life(), "CostarNBabyNote", {mother->Sign(), mother->Name()});
      continue;
    }
    const auto child = RandomChild(mother);
    if (!child) continue;
    Note(Life(), child->sex <= 0 ? "CostarBabyFNote" : "CostarBabyMNote",
         {mother->Sign(), mother->Name(), child->Name()});
    // RandomChild has already added the child, so handlers can find it in the family by its ident.
    Life().DoEventNotify("FamilyBorn", {{"mother", mother}, {"child", child}});
  }
  return changed;
}

void FamilyData::RandomMate() {
  const int adult = C::Int("LegalAdultAge");
  for (const auto& m : Snapshot()) {
    // Any spouse other than 0 rules a proposal out, which covers both married members and the
    // master's wives at -1. A negative mate relation marks relatives for whom no partner is
    // sought.
    if (m->Age() < adult || m->Death() || m->spouse != 0 || RelatRow(m->relat).mate < 0) continue;
    const auto row = AgeRow(m->Age());
    if (m->sex <= 0) {
      // Past the end of the rate table there is no roll, and a proposal depends only on whether a
      // partner can be made.
      if (row && !Chance(row->mate_frate)) continue;
      if (const auto husband = RandomMateM(m))
        Life().DoEventNotify("FamilyMateM", {{"female", m}, {"male", husband}});
    } else {
      if (row && !Chance(row->mate_mrate)) continue;
      if (const auto wife = RandomMateF(m))
        Life().DoEventNotify("FamilyMateF", {{"male", m}, {"female", wife}});
    }
  }
}

std::shared_ptr<CostarData> FamilyData::RandomChild(const std::shared_ptr<CostarData>& mother) {
  const int sex = CommonTool::Random(0, 100) < 50 ? 1 : 0;
  auto child = NewMember(sex);
  child->birth = Life().Year();
  const auto& relat = RelatRow(mother->relat);
  // The mother's relation row decides what the child is to the master.
  child->relat = sex == 1 ? relat.boy : relat.girl;
  // A girl keeps the -1 from NewMember, since only men are schooled in this simulation.
  if (sex == 1) child->dirct = PickStudy();
  // Looks fall between the parents'; without a father, the mother's alone.
  int father_face = mother->face;
  // A negative spouse means that the master is the father; he is not a member, so his looks come
  // from his own properties.
  if (mother->spouse < 0) {
    father_face = Life().Master().GetProp(MasterPropType::Face);
  } else if (const auto father = GetCostar(mother->spouse)) {
    father_face = father->face;
  }
  const int lo = std::min(mother->face, father_face);
  const int hi = std::max(mother->face, father_face);
  // Every level from lo to hi weighs the same: looks of 3 and 6 give the child 3, 4, 5 or 6 with
  // equal chance, provided each has one row.
  const auto face = C::PickValue(C::M().FigureFaces, [lo, hi](const auto& r) {
    return r->level >= lo && r->level <= hi ? 1 : 0;
  });
  child->face = face ? face->level : 0;
  child->fchar = PickChar(0);
  child->fname = fname;
  child->lname = VeskTool::RandomLname(sex);
  if (!AddCostar(child)) return nullptr;
  return child;
}

std::shared_ptr<CostarData> FamilyData::RandomMateM(const std::shared_ptr<CostarData>& female) {
  // The husband may be younger than her by at most FemaleThenAge, but never under age: for a woman
  // of 30 with a gap of 3, the range starts at 27.
  const int lo = std::max(female->Age() - C::Int("FemaleThenAge"), C::Int("LegalAdultAge"));
  const int hi = C::Int("MaleMarryLmt");
  if (hi <= lo) return nullptr;  // she is past the age of any husband the story offers
  const int a = CommonTool::Random(lo, hi);
  const auto level_row = LevelRow();
  auto male = NewMember(1);
  male->birth = Life().Year() - a;
  // The relation comes from her row, where RandomMate has already ruled out negative values.
  male->relat = RelatRow(female->relat).mate;
  male->dirct = PickStudy();
  male->face = PickFace(0);
  // The family's level sets a minimum character for husbands, while RandomMateF applies a minimum
  // to the looks of wives.
  male->fchar = PickChar(level_row ? level_row->min_char : 0);
  // Schooling is counted from CostarStudyAge to his age a, so an older candidate tends to bring
  // more points and his post is drawn from them.
  male->point = StudyPoints(male->fchar, male->dirct, a - C::Int("CostarStudyAge"));
  // A husband comes with the post he already holds, even into a ruling house.
  male->post = VeskTool::RandomPost(male->dirct, LifeMath::Trunc(male->point));
  male->fname = VeskTool::RandomFname(1);
  male->lname = VeskTool::RandomLname(1);
  return male;
}

std::shared_ptr<CostarData> FamilyData::RandomMateF(const std::shared_ptr<CostarData>& male) {
  const int lo = C::Int("LegalAdultAge");
  // The upper end is her own marriage limit or his age plus the allowed gap, whichever is lower: a
  // man of 20 with a gap of 3 gets a wife of no more than 23.
  const int hi = std::min(C::Int("FemaleMarryLmt"), male->Age() + C::Int("FemaleThenAge"));
  if (hi <= lo) return nullptr;  // he is too young for any wife the story offers
  const int a = CommonTool::Random(lo, hi);
  const auto level_row = LevelRow();
  // Direction, points and post keep the defaults of NewMember, because wives are not schooled. Her
  // ident and the link between the couple are also left to whatever accepts the proposal.
  auto female = NewMember(0);
  female->birth = Life().Year() - a;
  female->relat = RelatRow(male->relat).mate;
  female->face = PickFace(level_row ? level_row->min_face : 0);
  female->fchar = PickChar(0);
  female->fname = VeskTool::RandomFname(1);
  female->lname = VeskTool::RandomLname(0);
  return female;
}

}  // namespace tess::data
