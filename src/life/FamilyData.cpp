/*
 * Keeps the family's standing, studies and members, founds the family from a weighted
 * configuration row, and converts it to and from its saved record. Members are stored by ident in
 * one map that serves both sequential idents and the configured ids of named figures, so adding a
 * member has to deal with numbers already taken. Family level and force level together select the
 * FamilyLevels row, whose leader field marks a ruling house and decides whether the men may hold
 * posts. Changes to the family's own properties are clamped to their configured range, announced
 * through OnPropNotify and then marked with Change().
 */
#include "life/FamilyData.h"

#include <limits>
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "storage/InstanceEvent.h"
#include "storage/StorageTool.h"

#include "life/CostarData.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/LifeMath.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"
#include "life/WorldData.h"

namespace tess::data {

namespace {
using C = LifeConf;
constexpr int P(FamilyPropType t) { return static_cast<int>(t); }
}  // namespace

FamilyData::FamilyData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

VeskData& FamilyData::Life() const { return *main; }

int FamilyData::ForceLevel() const {
  const auto f = GetForce();
  return f ? f->level : 0;
}

std::shared_ptr<const FamilyLevel> FamilyData::LevelRow() const {
  const int force_level = ForceLevel();
  auto row = C::Find2(C::M().FamilyLevels, force_level, level);
  // Without its row the family reads as an ordinary one; the table fault must show.
  if (!row) {
    LifeLog::Error("FamilyLevels has no row " + std::to_string(force_level) + "/" +
                   std::to_string(level));
  }
  return row;
}

void FamilyData::Reset() {
  index = 0;
  fname.clear();
  level = 0;
  force = 0;
  studys.clear();
  costars.clear();
  Change();
}

bool FamilyData::Create(int story, int born, int age) {
  studys.clear();
  costars.clear();
  const auto& cm = C::M();
  C::Row(cm.StoryItems, story, "StoryItems");
  const auto* inits = C::Group(cm.FamilyInits, born);
  // A birth group that does not exist and one from which nothing can be drawn both end as null and
  // take the error path below.
  const auto row = inits ? C::PickValue(*inits, [](const auto& r) { return r->weight; }) : nullptr;
  if (!row) {
    LifeLog::Error("FamilyData Create Error");
    return false;
  }
  level = row->level;
  force = row->force;
  const auto& force_row = C::Row(cm.ForceItems, force, "ForceItems");
  const auto& level_row = C::Row2(cm.FamilyLevels, force_row->level, row->level, "FamilyLevels");
  // A ruling house bears the surname of its force; any other family draws a random one.
  fname = level_row->leader >= 1 ? force_row->fname : VeskTool::RandomFname(1);
  // The count restarts before the parents are made, so the father becomes ident 1 and the mother
  // ident 2.
  index = 0;
  // The studies must be in place before CreatePatent, because the father's direction is drawn from
  // them.
  for (int id : row->study) studys.insert(id);
  CreatePatent(age, *row, *level_row);
  Change();
  return true;
}

int FamilyData::PickStudy() const {
  const auto& items = C::M().StudyItems;
  // A study without a configuration row weighs nothing and so cannot be drawn.
  return CommonTool::RandomItem(studys, WeightEvent<int>([&items](const int& id) {
                                  const auto row = C::Find(items, id);
                                  return row ? row->costar_weight : 0;
                                }));
}

void FamilyData::CreatePatent(int init_age, const FamilyInit& conf, const FamilyLevel& level_conf) {
  const int year = Life().Year();
  const int adult = C::Int("LegalAdultAge");
  // b and a are the parents' ages when the master was born, not their present ages. With init_age
  // 16 and b 25, the father is born 41 years before the current year.
  const int b = CommonTool::Random(adult, conf.fage_limit);
  // The mother's range ends at her own limit or at the father's age plus FemaleThenAge, whichever
  // is lower: with b 25 and a gap of 3, it ends no later than 28.
  const int a = CommonTool::Random(adult, std::min(conf.mage_limit, b + C::Int("FemaleThenAge")));
  const bool leader = level_conf.leader > 0;

  auto father = NewMember(1);
  father->birth = year - init_age - b;
  father->dirct = PickStudy();
  father->face = PickFace(0);
  father->fchar = PickChar(0);
  // His schooling runs from CostarStudyAge to his present age, which is init_age + b. The points
  // must be known before the post, which is drawn from them.
  father->point =
      StudyPoints(father->fchar, father->dirct, init_age + b - C::Int("CostarStudyAge"));
  father->post = leader ? -1 : VeskTool::RandomPost(father->dirct, LifeMath::Trunc(father->point));
  father->relat = 1;
  father->fname = fname;
  father->lname = VeskTool::RandomLname(1);

  auto mother = NewMember(0);
  mother->birth = year - init_age - a;
  mother->face = PickFace(level_conf.min_face);
  mother->fchar = PickChar(level_conf.min_char);
  mother->relat = 2;
  mother->fname = VeskTool::RandomFname(1);
  mother->lname = VeskTool::RandomLname(0);

  AddCostar(father);
  AddCostar(mother);
  // Idents exist only once AddCostar has run, so the couple can be linked only after both have
  // been added.
  father->spouse = mother->ident;
  mother->spouse = father->ident;
}

int FamilyData::GetProp(int prop) const {
  switch (static_cast<FamilyPropType>(prop)) {
    case FamilyPropType::Level:
      return level;
    case FamilyPropType::Force:
      return force;
    case FamilyPropType::Study:
      // The studies are a set, so as a number they read as their count.
      return static_cast<int>(studys.size());
  }
  return 0;
}

int FamilyData::GetProp(FamilyPropType prop) const { return GetProp(P(prop)); }

// Adds value to the property as a difference, whereas UpdProp replaces it. Only Level is altered
// here; any other property with a row is merely announced and marked as changed.
void FamilyData::ChgProp(int prop, int value) {
  const auto& row = C::Row(C::M().FamilyProps, prop, "FamilyProps");
  if (prop == P(FamilyPropType::Level)) {
    level = LifeMath::AddClamp(level, value, row->min_value, row->max_value);
    // Must follow the assignment, since RefreshPost finds the leader flag through the new level.
    RefreshPost();
  }
  OnPropNotify.Raise(static_cast<FamilyPropType>(prop));
  Change();
}

void FamilyData::UpdProp(int prop, int value) {
  const auto& row = C::Row(C::M().FamilyProps, prop, "FamilyProps");
  const int v = LifeMath::Clamp(value, row->min_value, row->max_value);
  if (prop == P(FamilyPropType::Force)) {
    force = v;
  } else if (prop == P(FamilyPropType::Level)) {
    level = v;
    RefreshPost();
  }
  OnPropNotify.Raise(static_cast<FamilyPropType>(prop));
  Change();
}

bool FamilyData::CheckCond(CompareType type, int prop, int cond) const {
  // Only membership can be asked of a set, so any other comparison fails. Level and Force are
  // compared as numbers further down.
  if (prop == P(FamilyPropType::Study)) {
    if (type == CompareType::包含) return studys.contains(cond);
    if (type == CompareType::不包含) return !studys.contains(cond);
    return false;
  }
  if (prop == P(FamilyPropType::Level) || prop == P(FamilyPropType::Force))
    return VeskTool::CondCompare(static_cast<int>(type), GetProp(prop), cond);
  return false;
}

int FamilyData::GetBuff(int key) const {
  // Summed in 64 bits and then limited to the int range, so many large buffs cannot wrap around.
  int64_t sum = 0;
  for (const auto& [id, m] : costars) sum += m->GetBuff(key);
  return LifeMath::Saturate(sum);
}

bool FamilyData::IsLeader() const {
  const auto row = LevelRow();
  return row && row->leader > 0;
}

std::shared_ptr<ForceData> FamilyData::GetForce() const { return Life().World().GetForce(force); }

void FamilyData::AddStudy(int id) {
  studys.insert(id);
  Change();
}

bool FamilyData::AddCostar(const std::shared_ptr<CostarData>& data) {
  if (!data) return false;
  do {
    // Checked before the increment, because stepping past the largest int would overflow.
    if (index == std::numeric_limits<int>::max()) {
      LifeLog::Error("FamilyData AddCostar: no ident left");
      return false;
    }
    // Steps over numbers that named figures already occupy: with index 4 and a figure stored under
    // 5, the new member gets 6.
    ++index;
  } while (costars.contains(index));
  data->ident = index;
  // Binds the member to the family that now holds it, whichever one it was made for.
  data->family = this;
  costars[index] = data;
  Change();
  return true;
}

std::shared_ptr<CostarData> FamilyData::AddCostar(const FigureItem& conf, RelatType type) {
  // A figure keeps its configured id as ident and leaves index untouched, so adding the same
  // figure twice is refused rather than replacing the first.
  if (costars.contains(conf.id)) {
    LifeLog::Error("FamilyData AddCostar: ident " + std::to_string(conf.id) + " is already in use");
    return nullptr;
  }
  auto m = std::make_shared<CostarData>(this);
  m->ident = conf.id;
  m->death = -1;
  m->dirct = -1;
  m->face = conf.face;
  m->fchar = conf.fchar;
  m->sex = conf.sex;
  m->birth = conf.birth;
  m->trait = conf.trait;
  m->fname = conf.fname;
  m->lname = conf.lname;
  m->head = conf.head;
  m->point = 0;
  m->post = -1;
  m->relat = static_cast<int>(type);
  // A negative spouse stands for the master, who has no ident here. It keeps RandomMate from
  // seeking a partner for the figure and makes RandomChild take the master as father.
  m->spouse = -1;
  m->baby = 0;
  costars[conf.id] = m;
  Change();
  return m;
}

std::shared_ptr<CostarData> FamilyData::GetCostar(int id) const { return C::Find(costars, id); }

// Returns the first living match in the order the members were added, or null when there is none.
std::shared_ptr<CostarData> FamilyData::GetCostar(RelatType relat) const {
  for (const auto& [id, m] : costars)
    if (m->relat == static_cast<int>(relat) && !m->Death()) return m;
  return nullptr;
}

std::vector<std::shared_ptr<CostarData>> FamilyData::GetCostars(RelatType relat) const {
  std::vector<std::shared_ptr<CostarData>> out;
  for (const auto& [id, m] : costars)
    if (m->relat == static_cast<int>(relat) && !m->Death()) out.push_back(m);
  return out;
}

void FamilyData::DelCostar(int id) {
  // Spouse idents that point to the removed member stay as they are; GetCostar then returns null
  // for them, and its callers have to allow for that.
  costars.erase(id);
  Change();
}

// Draws posts again for living men of school age after the family's level has changed. It does not
// call Change() itself; ChgProp and UpdProp do so afterwards.
void FamilyData::RefreshPost() {
  const auto row = LevelRow();
  const int leader = row ? row->leader : 0;
  const int study_age = C::Int("CostarStudyAge");
  for (const auto& [id, m] : costars) {
    if (m->sex != 1 || m->Death() || m->Age() < study_age) continue;
    if (leader > 0) {
      // Entering a ruling house takes away a held post, while a value of -1 is left alone.
      if (m->post > 0) m->post = 0;
      continue;
    }
    const int p = VeskTool::RandomPost(m->dirct, LifeMath::Trunc(m->point));
    // Posts are compared by their hundreds, so a draw of 415 against a held 412 changes nothing,
    // while 512 replaces it and is noted. Both -1 and 0 divide to 0 and count as the same.
    if (p / 100 == m->post / 100) continue;
    m->post = p;
    Life().DoNoteNotify(C::Format(C::Text("CostarPostNote"),
                                  {m->Sign(), m->Name(), VeskTool::GetPostName(m->post)}));
  }
}

void FamilyData::DoPropNotify(FamilyPropType type) { OnPropNotify.Raise(type); }

// ---- saved form ----------------------------------------------------------------------------

void FamilyData::Init(const Record& table) {
  // Emptied first, so that loading into a used object leaves nothing of the earlier family behind.
  studys.clear();
  costars.clear();
  DataParseTool::Parse(table, "index", index, 0);
  DataParseTool::Parse(table, "fname", fname, "");
  DataParseTool::Parse(table, "level", level, 0);
  DataParseTool::Parse(table, "force", force, 0);
  DataParseTool::Parse(table, "studys", studys);
  // The factory gives each decoded member its family pointer, which is not part of the saved data.
  StorageTool::Decode(
      table, "costars",
      InstanceEvent<CostarData>([this] { return std::make_shared<CostarData>(this); }), costars);
}

std::optional<Record> FamilyData::Pack() const {
  // The names written here must match those read in Init, or the field falls back to its default
  // on loading.
  Record t = Record::NewObject(6);
  t.AddNew("index", index);
  t.AddNew("fname", fname);
  t.AddNew("level", level);
  t.AddNew("force", force);
  t.AddNew("studys", DataCodeTool::Encode(studys));
  t.AddNew("costars", StorageTool::Encode(costars));
  return t;
}

}  // namespace tess::data
