/*
 * Holds the master's core state: numeric properties, their side effects, buffs, death and the
 * saved form. Reads go through GetProp, which returns a stored entry or works out a derived value
 * from the family, the containers or the tables. Writes through UpdProp and ChgProp meet in
 * SetProp, which clamps to the table range, stores, and lets AfterChange keep histories, test for
 * promotion or end the life before listeners are told. AfterChange may call back into SetProp for
 * a linked property. Init must run before use, since it fills the containers that Pack later
 * writes out.
 */
#include "life/MasterData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "storage/InstanceEvent.h"
#include "storage/StorageTool.h"

#include <algorithm>

#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/LifeMath.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;
// The property map is keyed by int, so enum values are converted before a lookup.
constexpr int P(MasterPropType t) { return static_cast<int>(t); }
}  // namespace

MasterData::MasterData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

VeskData& MasterData::Life() const { return *main; }

// ---- read-only properties --------------------------------------------------------------

int MasterData::Age() const { return Life().Year() - birth; }

std::string MasterData::Name() const { return C::Text(fname) + C::Text(lname); }

// Without a force the level is 0, and lookups by force level then use row group 0.
int MasterData::ForceLevel() const {
  const auto force = GetForce();
  return force ? force->level : 0;
}

// May be null when the pair of force level and sign has no row, so callers test the result; this
// can happen while the master is between two forces.
std::shared_ptr<const MasterSign> MasterData::SignRow() const {
  return C::Find2(C::M().MasterSign1s, ForceLevel(), GetProp(MasterPropType::Sign));
}

std::string MasterData::Sign() const {
  const auto row = SignRow();
  return row ? C::Text(row->name) : "";
}

std::string MasterData::Level() const {
  const auto row = C::Find2(C::M().FamilyLevels, ForceLevel(), GetFamily().level);
  return row ? C::Text(row->name) : "";
}

// The limit year is still lived: with AgeLmt 60 the master is not aging at 60 but is at 61.
// SoonAging turns true one year earlier, at 60.
bool MasterData::Aging() const { return GetProp(MasterPropType::AgeLmt) < Age(); }

bool MasterData::SoonAging() const { return GetProp(MasterPropType::AgeLmt) < Age() + 1; }

// ---- queries ----------------------------------------------------------------------------

std::shared_ptr<ForceData> MasterData::GetForce() const { return GetFamily().GetForce(); }

FamilyData& MasterData::GetFamily() const { return Life().Family(); }

bool MasterData::IsLeader() const {
  const auto row = SignRow();
  return row && row->leader > 0;
}

// Names the properties that are computed and not stored. The range test relies on the enum keeping
// the counters between HisPost and ActvtyCnt together, and a property that is added here needs a
// case in DerivedProp or it reads as 0.
bool MasterData::IsDerived(MasterPropType prop) {
  switch (prop) {
    case MasterPropType::Age:
    case MasterPropType::Level:
    case MasterPropType::Force:
    case MasterPropType::Clevel:
    case MasterPropType::Dirct:
    case MasterPropType::Death:
      return true;
    default:
      return P(prop) >= P(MasterPropType::HisPost) && P(prop) <= P(MasterPropType::ActvtyCnt);
  }
}

int MasterData::DerivedProp(MasterPropType prop) const {
  // Reads the map directly, giving 0 for a property without an entry.
  const auto stored = [this](MasterPropType t) {
    auto it = props.find(P(t));
    return it == props.end() ? 0 : it->second;
  };
  const auto& family = GetFamily();
  const auto count_members = [&family](auto pred) {
    int n = 0;
    for (const auto& [id, m] : family.costars)
      if (pred(*m)) ++n;
    return n;
  };
  switch (prop) {
    case MasterPropType::Age:
      return Age();
    case MasterPropType::Level:
      return family.level;
    case MasterPropType::Force:
      return family.force;
    case MasterPropType::Clevel:
      // A post packs direction, level and a two-digit remainder: 40312 gives 403 % 100 = 3 as the
      // level, and the case below gives 4 as the direction.
      return stored(MasterPropType::Post) / 100 % 100;
    case MasterPropType::Dirct:
      return stored(MasterPropType::Post) / 10000;
    case MasterPropType::Death:
      return death;
    case MasterPropType::HisPost:
      return static_cast<int>(posts.size());
    case MasterPropType::HasWife:
      // Only living members with relation 3 count here, whereas SpouseCnt also takes relation 4
      // and does not look at death.
      return count_members([](const CostarData& m) { return m.relat == 3 && !m.Death(); });
    case MasterPropType::FigureCnt:
      return static_cast<int>(figures.size() + lowers.size());
    case MasterPropType::CostarCnt:
      return static_cast<int>(beautys.size());
    case MasterPropType::ProbeMemoryCnt: {
      int n = 0;
      // The thousands part of a memory id is its kind, so id 12034 counts if probe item 12 exists.
      for (int id : memorys)
        if (C::M().ProbeItems.contains(id / 1000)) ++n;
      return n;
    }
    case MasterPropType::SpouseCnt:
      return count_members([](const CostarData& m) { return m.relat == 3 || m.relat == 4; });
    case MasterPropType::ChildCnt:
      return count_members([](const CostarData& m) { return m.relat == 9 || m.relat == 10; });
    case MasterPropType::ActvtyCnt: {
      int n = 0;
      // Conditions are evaluated anew on each read, so the count follows the state of the life
      // without being raised or stored.
      for (const auto& [id, row] : C::M().ActvtyItems)
        if (row->active != 0 && Life().CheckLmt(row->appear_lmt)) ++n;
      return n;
    }
    default:
      return 0;
  }
}

int MasterData::GetProp(MasterPropType prop) const {
  // The derived test comes first in this overload, so an entry in props cannot hide a computed
  // value.
  if (IsDerived(prop)) return DerivedProp(prop);
  auto it = props.find(P(prop));
  return it == props.end() ? 0 : it->second;
}

int MasterData::GetProp(int prop) const {
  // Here a stored entry wins, and only a key without one is interpreted by its range.
  if (auto it = props.find(prop); it != props.end()) return it->second;
  // Keys above 400 count owned memories of one kind: 412 counts ids 12000 to 12999. This test must
  // precede the one for 300, which would otherwise catch these keys.
  if (prop > 400) {
    int n = 0;
    for (int id : memorys)
      if (id / 1000 + 400 == prop) ++n;
    return n;
  }
  if (prop > 300) {
    // Keys from 301 to 400 give the level of an estate, so 305 reads estate 5, and 0 means it is
    // not owned.
    auto it = estates.find(prop - 300);
    return it == estates.end() ? 0 : it->second;
  }
  const auto type = static_cast<MasterPropType>(prop);
  return IsDerived(type) ? DerivedProp(type) : 0;
}

// Adds up one buff key from lowers, memories, the current sign and the career level. Ids or signs
// without a table row contribute nothing, and the 64-bit sum is saturated only at the end.
int MasterData::GetBuff(int key) const {
  int64_t sum = 0;
  const auto& cm = C::M();
  for (int id : lowers) {
    const auto fig = C::Find(cm.FigureItem1s, id);
    if (!fig) continue;
    // A trait packs its row and its strength: 30015 means row 3 with strength 15, added when that
    // row has the wanted key.
    const auto trait = C::Find(cm.FigureTraits, fig->trait / 10000);
    if (trait && trait->buff_key == key) sum += fig->trait % 10000;
  }
  for (int id : memorys) {
    const auto mem = C::Find(cm.MemoryItem1s, id);
    if (mem) sum += C::Find(mem->buff, key);
  }
  if (const auto sign = SignRow()) sum += C::Find(sign->buff, key);
  if (const int clevel = GetProp(MasterPropType::Clevel); clevel > 0) {
    if (const auto row = C::Find(cm.CareerLevels, clevel)) sum += C::Find(row->buff, key);
  }
  return LifeMath::Saturate(sum);
}

bool MasterData::CheckCond(CompareType type, int prop, int cond) const {
  const bool contains = type == CompareType::包含;
  const bool lacks = type == CompareType::不包含;
  // Estates and memories are tested for membership, so only the two containment comparisons make
  // sense for them and any other type fails. The remaining properties are compared as numbers.
  if (prop == P(MasterPropType::Estate)) {
    if (contains) return estates.contains(cond);
    if (lacks) return !estates.contains(cond);
    return false;
  }
  if (prop == P(MasterPropType::Memory)) {
    if (contains) return memorys.contains(cond);
    if (lacks) return !memorys.contains(cond);
    return false;
  }
  return VeskTool::CondCompare(static_cast<int>(type), GetProp(prop), cond);
}

// ---- changes ----------------------------------------------------------------------------

void MasterData::UpdProp(int prop, int value) { SetProp(prop, value, false); }

void MasterData::ChgProp(int prop, int value) { SetProp(prop, value, true); }

// A property without an entry cannot be set or changed; one without a row is a table fault.
void MasterData::SetProp(int prop, int value, bool is_change) {
  auto it = props.find(prop);
  if (it == props.end()) return;
  const auto row = C::Find(C::M().MasterProps, prop);
  if (!row) {
    LifeLog::Error("MasterData has no property row " + std::to_string(prop));
    return;
  }
  // A change is added to the stored value and a set replaces it; both end within the row's range.
  int now = is_change ? LifeMath::AddClamp(it->second, value, row->min_value, row->max_value)
                      : LifeMath::Clamp(value, row->min_value, row->max_value);
  // EnergyLmt caps what a gain of Energy can reach; a gain never takes energy away.
  if (is_change && value > 0 && prop == P(MasterPropType::Energy)) {
    // With 50 energy and a limit of 80, a gain of 40 stops at 80. With 100 energy already above
    // that limit, the larger value is the cap, so the gain leaves it at 100.
    now = std::min(now, std::max(it->second, GetProp(MasterPropType::EnergyLmt)));
  }
  // The value is stored before the side effects run, because AfterChange and the tests it calls
  // read it back from props.
  it.value() = now;
  AfterChange(prop, is_change);
  if (row->enum_flag > 0) OnPropNotify.Raise(static_cast<MasterPropType>(prop));
  Change();
}

// Side effects of a property that was just set (UpdProp) or changed (ChgProp).
void MasterData::AfterChange(int prop, bool is_change) {
  // The value is copied because the cases below may set other properties in turn.
  const int now = props[prop];
  const auto total = [this, now](MasterPropType t) {
    if (now >= 1) ChgProp(P(t), now);
  };
  switch (static_cast<MasterPropType>(prop)) {
    case MasterPropType::Money:
      // The running totals react to ChgProp only, so a reset or a direct set does not touch them.
      if (is_change) total(MasterPropType::TMoney);
      break;
    case MasterPropType::Favor:
      if (is_change) total(MasterPropType::TFavor);
      break;
    case MasterPropType::Merit:
      HandleSign();
      if (is_change) total(MasterPropType::TMerit);
      break;
    case MasterPropType::Cscore:
      HandlePost();
      if (is_change) total(MasterPropType::TCscore);
      break;
    case MasterPropType::Mscore:
      HandlePost();
      if (is_change) total(MasterPropType::TMscore);
      break;
    case MasterPropType::Post:
      // A post of 0 means no post and is left out of the history.
      if (now != 0) posts.push_back(now);
      break;
    case MasterPropType::Sign:
      signs.push_back(now);
      break;
    case MasterPropType::AgeLmt:
      // A limit equal to the age is survived: at age 60 a limit of 60 does nothing, while 59 ends
      // the life.
      if (now < Age()) DoDeath(MasterDeathType::老死);
      break;
    case MasterPropType::EnergyLmt:
      // Lowering the limit pulls the stored energy down with it; raising it gives no energy.
      if (now < GetProp(MasterPropType::Energy)) UpdProp(P(MasterPropType::Energy), now);
      break;
    default:
      break;
  }
}

void MasterData::HandleSign() {
  // This only announces that an upgrade is possible; the sign stays the same. The event comes
  // again on each later merit change while the cost is still met.
  const auto row = SignRow();
  if (row && row->up_next > 0 && GetProp(MasterPropType::Merit) >= row->up_cost)
    Life().DoEventNotify("SignUpgrade", {});
}

void MasterData::HandlePost() {
  const int post = GetProp(MasterPropType::Post);
  // The office decides which score counts, Cscore for posts in the 40000s and Mscore for those in
  // the 50000s. Without either office a change of score has no effect here.
  int score = 0;
  if (post >= 40000 && post <= 49999)
    score = GetProp(MasterPropType::Cscore);
  else if (post >= 50000 && post <= 59999)
    score = GetProp(MasterPropType::Mscore);
  else
    return;
  const auto row = C::Find(C::M().CareerLevels, post % 10000 / 100);
  if (row && row->up_next > 0 && score >= row->up_cost) Life().DoEventNotify("PostUpgrade", {});
}

void MasterData::DoDeath(MasterDeathType type) {
  if (Death()) return;  // the life ends at the first death
  // The cause is stored before the event goes out, so handlers already see the master as dead.
  death = static_cast<int>(type);
  Change();
  Life().DoEventNotify("MasterDeath", {});
}

void MasterData::DoPropNotify(MasterPropType type) { OnPropNotify.Raise(type); }

// Empties the persisted fields but leaves the listeners registered; Init removes those itself. A
// new saved field must be added here, in Init and in Pack, or a value from the previous life would
// remain.
void MasterData::Reset() {
  fname.clear();
  lname.clear();
  sex = 0;
  birth = 0;
  death = 0;
  props.clear();
  signs.clear();
  posts.clear();
  tasks.clear();
  lowers.clear();
  lowerds.clear();
  memorys.clear();
  regions.clear();
  estates.clear();
  fstudys.clear();
  studys.clear();
  probes.clear();
  figures.clear();
  works.clear();
  workhs.clear();
  beautys.clear();
  Change();
}

// ---- saved form ----------------------------------------------------------------------------

void MasterData::Init(const Record& table) {
  Reset();
  // Listeners registered before Init are dropped, so they have to subscribe again after loading.
  OnPropNotify.Clear();
  DataParseTool::Parse(table, "fname", fname, "");
  DataParseTool::Parse(table, "lname", lname, "");
  DataParseTool::Parse(table, "sex", sex, 0);
  DataParseTool::Parse(table, "birth", birth, 0);
  DataParseTool::Parse(table, "death", death, 0);
  DataParseTool::Parse(table, "props", props);
  DataParseTool::Parse(table, "signs", signs);
  DataParseTool::Parse(table, "posts", posts);
  DataParseTool::Parse(table, "tasks", tasks);
  DataParseTool::Parse(table, "lowers", lowers);
  DataParseTool::Parse(table, "lowerds", lowerds);
  DataParseTool::Parse(table, "memorys", memorys);
  DataParseTool::Parse(table, "regions", regions);
  DataParseTool::Parse(table, "estates", estates);
  DataParseTool::Parse(table, "fstudys", fstudys);
  DataParseTool::Parse(table, "studys", studys);
  DataParseTool::Parse(table, "probes", probes);
  DataParseTool::Parse(table, "figures", figures);
  DataParseTool::Parse(table, "works", works);
  DataParseTool::Parse(table, "workhs", workhs);
  // Each candidate is built with a pointer to the family, so a factory is passed to the decoder.
  // The life must therefore be able to supply its family before the master is loaded.
  FamilyData* family = &GetFamily();
  StorageTool::Decode(table, "beautys", InstanceEvent<CostarData>([family] {
                        return std::make_shared<CostarData>(family);
                      }),
                      beautys);
  // The sign history is never empty after loading: without a saved one it starts with the current
  // sign. This has to come after props is read, or the sign would be 0.
  if (signs.empty()) signs.push_back(GetProp(MasterPropType::Sign));
}

std::optional<Record> MasterData::Pack() const {
  // 21 is the number of fields added below. Their names must match the ones Init reads, as a field
  // under another name would load as empty or as its default.
  Record t = Record::NewObject(21);
  t.AddNew("fname", fname);
  t.AddNew("lname", lname);
  t.AddNew("sex", sex);
  t.AddNew("birth", birth);
  t.AddNew("death", death);
  t.AddNew("props", DataCodeTool::Encode(props));
  t.AddNew("signs", DataCodeTool::Encode(signs));
  t.AddNew("posts", DataCodeTool::Encode(posts));
  t.AddNew("tasks", DataCodeTool::Encode(tasks));
  t.AddNew("lowers", DataCodeTool::Encode(lowers));
  t.AddNew("lowerds", DataCodeTool::Encode(lowerds));
  t.AddNew("memorys", DataCodeTool::Encode(memorys));
  t.AddNew("regions", DataCodeTool::Encode(regions));
  t.AddNew("estates", DataCodeTool::Encode(estates));
  t.AddNew("fstudys", DataCodeTool::Encode(fstudys));
  t.AddNew("studys", DataCodeTool::Encode(studys));
  t.AddNew("probes", DataCodeTool::Encode(probes));
  t.AddNew("figures", DataCodeTool::Encode(figures));
  t.AddNew("works", DataCodeTool::Encode(works));
  t.AddNew("workhs", DataCodeTool::Encode(workhs));
  t.AddNew("beautys", StorageTool::Encode(beautys));
  return t;
}

}  // namespace tess::data
