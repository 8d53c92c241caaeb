#include "life/MasterData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "storage/InstanceEvent.h"
#include "storage/StorageTool.h"

#include <algorithm>

#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/FamilyData.h"
#include "life/FigureTool.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/LifeMath.h"
#include "life/RecordData.h"
#include "life/RelatType.h"
#include "life/SpaceData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"
#include "life/WorldData.h"

namespace tess::data {

namespace {
using C = LifeConf;
constexpr int P(MasterPropType t) { return static_cast<int>(t); }
}  // namespace

MasterData::MasterData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

VeskData& MasterData::Life() const { return *main; }

// ---- read-only properties --------------------------------------------------------------

int MasterData::Age() const { return Life().Year() - birth; }

std::string MasterData::Name() const { return C::Text(fname) + C::Text(lname); }

int MasterData::ForceLevel() const {
  const auto force = GetForce();
  return force ? force->level : 0;
}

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

bool MasterData::Aging() const { return GetProp(MasterPropType::AgeLmt) < Age(); }

bool MasterData::SoonAging() const { return GetProp(MasterPropType::AgeLmt) < Age() + 1; }

// ---- queries ----------------------------------------------------------------------------

std::shared_ptr<ForceData> MasterData::GetForce() const { return GetFamily().GetForce(); }

FamilyData& MasterData::GetFamily() const { return Life().Family(); }

bool MasterData::IsLeader() const {
  const auto row = SignRow();
  return row && row->leader > 0;
}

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
      return stored(MasterPropType::Post) / 100 % 100;
    case MasterPropType::Dirct:
      return stored(MasterPropType::Post) / 10000;
    case MasterPropType::Death:
      return death;
    case MasterPropType::HisPost:
      return static_cast<int>(posts.size());
    case MasterPropType::HasWife:
      return count_members([](const CostarData& m) { return m.relat == 3 && !m.Death(); });
    case MasterPropType::FigureCnt:
      return static_cast<int>(figures.size() + lowers.size());
    case MasterPropType::CostarCnt:
      return static_cast<int>(beautys.size());
    case MasterPropType::ProbeMemoryCnt: {
      int n = 0;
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
      for (const auto& [id, row] : C::M().ActvtyItems)
        if (row->active != 0 && Life().CheckLmt(row->appear_lmt)) ++n;
      return n;
    }
    default:
      return 0;
  }
}

int MasterData::GetProp(MasterPropType prop) const {
  if (IsDerived(prop)) return DerivedProp(prop);
  auto it = props.find(P(prop));
  return it == props.end() ? 0 : it->second;
}

int MasterData::GetProp(int prop) const {
  if (auto it = props.find(prop); it != props.end()) return it->second;
  if (prop > 400) {
    int n = 0;
    for (int id : memorys)
      if (id / 1000 + 400 == prop) ++n;
    return n;
  }
  if (prop > 300) {
    auto it = estates.find(prop - 300);
    return it == estates.end() ? 0 : it->second;
  }
  const auto type = static_cast<MasterPropType>(prop);
  return IsDerived(type) ? DerivedProp(type) : 0;
}

int MasterData::GetBuff(int key) const {
  int64_t sum = 0;
  const auto& cm = C::M();
  for (int id : lowers) {
    const auto fig = C::Find(cm.FigureItem1s, id);
    if (!fig) continue;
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
  it.value() = is_change ? LifeMath::AddClamp(it->second, value, row->min_value, row->max_value)
                         : LifeMath::Clamp(value, row->min_value, row->max_value);
  AfterChange(prop, is_change);
  if (row->enum_flag > 0) OnPropNotify.Raise(static_cast<MasterPropType>(prop));
  Change();
}

// Side effects of a property that was just set (UpdProp) or changed (ChgProp).
void MasterData::AfterChange(int prop, bool is_change) {
  const int now = props[prop];
  const auto total = [this, now](MasterPropType t) {
    if (now >= 1) ChgProp(P(t), now);
  };
  switch (static_cast<MasterPropType>(prop)) {
    case MasterPropType::Money:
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
      if (now != 0) posts.push_back(now);
      break;
    case MasterPropType::Sign:
      signs.push_back(now);
      break;
    case MasterPropType::AgeLmt:
      if (now < Age()) DoDeath(MasterDeathType::老死);
      break;
    case MasterPropType::EnergyLmt:
      if (now < GetProp(MasterPropType::Energy)) UpdProp(P(MasterPropType::Energy), now);
      break;
    default:
      break;
  }
}

void MasterData::HandleSign() {
  const auto row = SignRow();
  if (row && row->up_next > 0 && GetProp(MasterPropType::Merit) >= row->up_cost)
    Life().DoEventNotify("SignUpgrade", {});
}

void MasterData::HandlePost() {
  const int post = GetProp(MasterPropType::Post);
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
  death = static_cast<int>(type);
  Change();
  Life().DoEventNotify("MasterDeath", {});
}

void MasterData::DoPropNotify(MasterPropType type) { OnPropNotify.Raise(type); }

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

// ---- creation and the yearly update -----------------------------------------------------

void MasterData::Create(int story) {
  Reset();
  OnPropNotify.Clear();
  const auto& cm = C::M();
  const auto& story_row = C::Row(cm.StoryItems, story, "StoryItems");
  auto& family = GetFamily();
  const auto father = family.GetCostar(RelatType::父);
  const auto mother = family.GetCostar(RelatType::母);

  sex = 1;
  birth = story_row->year;
  death = 0;
  fname = family.fname;
  lname = VeskTool::RandomLname(1);

  for (const auto& [id, row] : cm.MasterProps)
    if (row->save_flag > 0) props[id] = 0;
  for (const auto& [id, row] : cm.StudyItems) {
    fstudys[id] = 0;
    studys[id] = 0;
  }
  for (const auto& [id, row] : cm.ProbeItems) probes[id] = 0;
  for (const auto& [id, row] : cm.WorkItems) works[id] = 0;
  if (const auto force = GetForce())
    for (const auto& [region, mark] : force->regions) regions.insert(region);

  // Looks between the parents' looks; without both parents any looks can come.
  const int lo = father && mother ? std::min(father->face, mother->face) : INT32_MIN;
  const int hi = father && mother ? std::max(father->face, mother->face) : INT32_MAX;
  const auto face = C::PickValue(cm.FigureFaces, [lo, hi](const auto& row) {
    return row->level >= lo && row->level <= hi ? row->weight : 0;
  });
  props[P(MasterPropType::Face)] = face ? face->level : 0;

  const auto guest = DataManager::Instance().SpaceData().LevelConf();
  if (!guest) throw std::out_of_range("GuestLevels has no row for the account's level");
  props[P(MasterPropType::AgeLmt)] = guest->age_lmt;
  props[P(MasterPropType::Energy)] = guest->energy_lmt;
  props[P(MasterPropType::EnergyLmt)] = guest->energy_lmt;

  const auto& force_row = C::Row(cm.ForceItems, family.force, "ForceItems");
  const auto& level_row = C::Row2(cm.FamilyLevels, force_row->level, family.level, "FamilyLevels");
  props[P(MasterPropType::Sign)] = level_row->fsign;
  signs.push_back(level_row->fsign);

  RandomMemory();
  FamilyGain();
  EstateGain();
  PalaceGain();
  OfficeGain();
  RandomWork();
  RandomTask();
  Change();
}

void MasterData::NextYear() {
  workhs.clear();
  props[P(MasterPropType::Energy)] = GetProp(MasterPropType::EnergyLmt);
  RandomMemory();
  MasterGain();
  FamilyGain();
  EstateGain();
  PalaceGain();
  OfficeGain();
  CalcLower();
  CalcFigure();
  CalcBeauty();
  RandomWork();
  RandomTask();
  Change();
  OnPropNotify.Raise(MasterPropType::Age);
  OnPropNotify.Raise(MasterPropType::Energy);
}

void MasterData::MasterGain() {
  ChgProp(P(MasterPropType::Repute), Life().GetBuff(3));
  ChgProp(P(MasterPropType::Impact), Life().GetBuff(4));
}

void MasterData::FamilyGain() {
  if (Age() >= C::Int("LegalAdultAge")) return;
  const auto row = C::Find2(C::M().FamilyLevels, ForceLevel(), GetProp(MasterPropType::Level));
  if (!row || row->money.size() < 2) return;
  const int amount = CommonTool::Random(row->money[0], row->money[1]);
  if (amount <= 0) return;
  ChgProp(P(MasterPropType::Money), amount);
  Life().DoNoteNotify(C::Text("FamilyDesc") + ": " + C::Text("GiftMoney") + "+" +
                      std::to_string(amount));
}

void MasterData::PalaceGain() {
  const auto row = SignRow();
  if (!row) return;
  const int wage = row->wage;
  ChgProp(P(MasterPropType::Money), wage);
  const int favour = GetBuff(6);
  ChgProp(P(MasterPropType::Favor), favour);
  const std::string p = C::Text("PalaceDesc") + ": ";
  const std::string w = C::Text("SignWage") + "+" + std::to_string(wage);
  const std::string f = C::Text("FavorDesc") + "+" + std::to_string(favour);
  if (wage >= 1 && favour == 0)
    Life().DoNoteNotify(p + w);
  else if (wage == 0 && favour >= 1)
    Life().DoNoteNotify(p + f);
  else if (wage >= 1 && favour >= 1)
    Life().DoNoteNotify(p + w + "  " + f);
}

void MasterData::CalcLower() {
  const auto& cm = C::M();
  const int year = Life().Year();
  std::vector<int> gone;
  for (int id : lowers) {
    const auto& fig = C::Row(cm.FigureItem1s, id, "FigureItem1s");
    auto due = lowerds.find(id);
    if (due == lowerds.end()) {
      const auto rate = C::Find(cm.CostarRates, FigureTool::Age(*fig));
      if (rate && CommonTool::Random(0, 10000) >= rate->death_rate) continue;
      EventArgs args;
      args["id"] = id;
      Life().DoEventNotify("LowerDeath", args);
    } else if (due->second == year) {
      gone.push_back(id);
      Life().DoNoteNotify(C::Format(C::Text("LowerDeathNote"), {FigureTool::Name(*fig)}));
    }
  }
  for (int id : gone) {
    lowers.erase(id);
    lowerds.erase(id);
  }
  if (!gone.empty()) Change();
}

void MasterData::CalcFigure() {
  const auto& cm = C::M();
  const int leave = C::Int("FemaleLeaveLmt");
  const std::string d = C::Text("FigureDeathNote");
  const std::string m = C::Text("FigureMarryNote");
  std::vector<int> gone;
  for (const auto& [id, points] : figures) {
    const auto& fig = C::Row(cm.FigureItem1s, id, "FigureItem1s");
    const int age = FigureTool::Age(*fig);
    if (fig->sex != 0) {
      const auto rate = C::Find(cm.CostarRates, age);
      if (rate && CommonTool::Random(0, 10000) >= rate->death_rate) continue;
      gone.push_back(id);
      Life().DoNoteNotify(C::Format(d, {FigureTool::Name(*fig)}));
    } else if (age > leave) {
      gone.push_back(id);
      Life().DoNoteNotify(C::Format(m, {FigureTool::Name(*fig)}));
    }
  }
  for (int id : gone) figures.erase(id);
  if (!gone.empty()) Change();
}

void MasterData::CalcBeauty() {
  const int leave = C::Int("FemaleLeaveLmt");
  const int year = Life().Year();
  for (auto i = beautys.size(); i-- > 0;) {
    if (year - beautys[i]->birth <= leave) continue;
    const std::string name = beautys[i]->Name();
    beautys.erase(beautys.begin() + static_cast<std::ptrdiff_t>(i));
    Life().DoNoteNotify(C::Format(C::Text("BeautyMarryNote"), {name}));
    Change();
  }
}

// ---- memories, figures, companions, studies, probes and works ----------------------------
// The counts are kept here; the draws and the companion operations come with the yearly
// simulation of the master and do nothing yet.

namespace {
void Count(IntMap& counts, int id) {
  auto it = counts.find(id);
  counts[id] = it == counts.end() ? 1 : it->second + 1;
}
}  // namespace

void MasterData::RandomMemory() {}
int MasterData::RandomMemory(int /*kind*/, bool /*notify*/) { return -1; }
void MasterData::AddMemory(const MemoryItem& /*conf*/) {}

void MasterData::AddStudy(int id) {
  Count(studys, id);
  Change();
}

void MasterData::AddFstudy(int id) {
  Count(fstudys, id);
  Change();
}

void MasterData::AddProbe(int id) {
  Count(probes, id);
  Change();
}

void MasterData::AddWork(int id) {
  Count(works, id);
  Change();
}

int MasterData::GetProbe(int id) const { return C::Find(probes, id); }

void MasterData::CalcProbe(int /*id*/) {}
void MasterData::RandomWork() {}
void MasterData::AddFigure(int /*id*/) {}
void MasterData::MakeLower(const FigureItem& /*conf*/, const FigureOprt& /*oprt*/) {}
void MasterData::HaveTalk(const FigureItem& /*conf*/, const FigureOprt& /*oprt*/) {}
void MasterData::MakeWife(const FigureItem& /*conf*/, const FigureOprt& /*oprt*/) {}
void MasterData::MakeLover(const FigureItem& /*conf*/, const FigureOprt& /*oprt*/) {}
void MasterData::MakeWife(const std::shared_ptr<CostarData>& /*data*/, const FigureOprt& /*oprt*/) {
}
void MasterData::MakeLover(const std::shared_ptr<CostarData>& /*data*/,
                           const FigureOprt& /*oprt*/) {}
std::shared_ptr<CostarData> MasterData::RandomBeauty() { return nullptr; }
bool MasterData::CanFigure() const { return false; }
bool MasterData::CanRegion() const { return false; }
void MasterData::AddRegion(int /*id*/) {}
void MasterData::AddGoods(const GoodsItem& /*conf*/) {}

// ---- posts, estates and changes of force ---------------------------------------------------

void MasterData::OfficeGain() {}
void MasterData::Office1Gain(int /*post*/) {}
void MasterData::Office2Gain(int /*post*/) {}
void MasterData::RandomTask() {}
void MasterData::DoResign(DirctType /*type*/) {}

void MasterData::UpdEstate(int id, int level) {
  estates[id] = level;
  Change();
}

std::string MasterData::EstateDesc(const EstateItem& /*conf*/) const { return ""; }
IntMap MasterData::EstateGain(int /*id*/) const { return {}; }
IntMap MasterData::EstateGain(int /*id*/, int /*level*/) const { return {}; }
void MasterData::EstateGain() {}
void MasterData::DoHeir() {}
void MasterData::DoLeader(const std::shared_ptr<ForceData>& /*force*/) {}
void MasterData::DoMovein(const std::shared_ptr<ForceData>& /*force*/) {}
void MasterData::DoMerge(const std::shared_ptr<ForceData>& /*force*/) {}
void MasterData::DoInherit(const std::shared_ptr<ForceData>& /*force*/) {}
std::shared_ptr<ForceData> MasterData::BuildForce(const std::string& /*name*/,
                                                  const ActvtyCalc& /*calc*/) {
  return nullptr;
}
IntMap MasterData::FightGain() const { return {}; }
int MasterData::FightDeath() const { return 0; }

// ---- saved form ----------------------------------------------------------------------------

void MasterData::Init(const Record& table) {
  Reset();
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
  FamilyData* family = &GetFamily();
  StorageTool::Decode(table, "beautys", InstanceEvent<CostarData>([family] {
                        return std::make_shared<CostarData>(family);
                      }),
                      beautys);
  if (signs.empty()) signs.push_back(GetProp(MasterPropType::Sign));
}

std::optional<Record> MasterData::Pack() const {
  Record t = Record::NewObject();
  t.Set("fname", fname);
  t.Set("lname", lname);
  t.Set("sex", sex);
  t.Set("birth", birth);
  t.Set("death", death);
  t.Set("props", DataCodeTool::Encode(props));
  t.Set("signs", DataCodeTool::Encode(signs));
  t.Set("posts", DataCodeTool::Encode(posts));
  t.Set("tasks", DataCodeTool::Encode(tasks));
  t.Set("lowers", DataCodeTool::Encode(lowers));
  t.Set("lowerds", DataCodeTool::Encode(lowerds));
  t.Set("memorys", DataCodeTool::Encode(memorys));
  t.Set("regions", DataCodeTool::Encode(regions));
  t.Set("estates", DataCodeTool::Encode(estates));
  t.Set("fstudys", DataCodeTool::Encode(fstudys));
  t.Set("studys", DataCodeTool::Encode(studys));
  t.Set("probes", DataCodeTool::Encode(probes));
  t.Set("figures", DataCodeTool::Encode(figures));
  t.Set("works", DataCodeTool::Encode(works));
  t.Set("workhs", DataCodeTool::Encode(workhs));
  StorageTool::Encode(t, "beautys", beautys);
  return t;
}

}  // namespace tess::data
