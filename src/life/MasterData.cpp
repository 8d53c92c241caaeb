#include "life/MasterData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "storage/InstanceEvent.h"
#include "storage/StorageTool.h"

#include <algorithm>

#include "life/CostarData.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/EventArgs.h"
#include "life/FamilyData.h"
#include "life/FamilyPropType.h"
#include "life/FigureTool.h"
#include "life/ForceData.h"
#include "life/ForcePropType.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/LifeMath.h"
#include "life/MasterSignType.h"
#include "life/RecordData.h"
#include "life/RelatType.h"
#include "life/SpaceData.h"
#include "life/StoryData.h"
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
    } else if (due->second <= year) {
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

namespace {
void Count(IntMap& counts, int id) {
  auto it = counts.find(id);
  counts[id] = it == counts.end() ? 1 : it->second + 1;
}

// A memory with a year limit can no longer come by chance once that year has passed.
bool InTime(const MemoryItem& conf, int year) {
  return !(conf.year_lmt > 0 && conf.year_lmt < year);
}

EventArgs IdArgs(int id) {
  EventArgs args;
  args["id"] = id;
  return args;
}
}  // namespace

void MasterData::RandomMemory() {
  const auto& cm = C::M();
  const int year = Life().Year();
  const auto kind = C::PickValue(cm.MemoryKinds, [&](const auto& row) {
    const auto* list = C::Group(cm.MemoryItem2s, row->kind);
    if (!list) return 0;
    for (const auto& mem : *list)
      if (!memorys.contains(mem->id) && InTime(*mem, year)) return row->weight;
    return 0;
  });
  if (kind) RandomMemory(kind->kind, false);
}

int MasterData::RandomMemory(int kind, bool notify) {
  const auto* list = C::Group(C::M().MemoryItem2s, kind);
  if (!list) return -1;
  const auto picked = C::PickValue(
      *list, [this](const auto& mem) { return memorys.contains(mem->id) ? 0 : mem->weight; });
  if (!picked) return -1;
  AddMemory(*picked);
  Life().DoNoteNotify(C::Format(C::Text("MemoryWakeNote"), {C::Text(picked->name)}));
  if (notify) Life().DoEventNotify("MemoryWake", IdArgs(picked->id));
  return picked->id;
}

void MasterData::AddMemory(const MemoryItem& conf) {
  memorys.insert(conf.id);
  Life().DoGain(conf.gain);
  Change();
  DataManager::Instance().StoryData().AddMemory(conf.id);
  OnPropNotify.Raise(MasterPropType::ProbeMemoryCnt);
  if (const auto desc = DescribeTool::GetGainDesc(conf.gain); !desc.empty())
    Life().DoTipNotify(desc);
}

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

// A probe without memories of its own kind keeps its points: nothing can be woken with them.
void MasterData::CalcProbe(int id) {
  const auto& row = C::Row(C::M().ProbeItems, id, "ProbeItems");
  const int limit = C::Int("ProbePointLmt");
  if (GetProp(row->gain_key) >= limit && RandomMemory(id, true) > 0) ChgProp(row->gain_key, -limit);
}

void MasterData::RandomWork() {
  for (const auto& [id, row] : C::M().WorkItems) {
    if (!Life().CheckLmt(row->appear_lmt) || CommonTool::Random(0, 100) >= row->rate) continue;
    workhs.insert(id);
    Change();
  }
}

void MasterData::AddFigure(int id) {
  figures[id] = 0;
  Change();
  Life().Record().AddFigure(id);
  DataManager::Instance().StoryData().AddFigure(id);
  OnPropNotify.Raise(MasterPropType::FigureCnt);
}

void MasterData::OprtTexts(const FigureOprt& oprt, const std::string& name) {
  Life().DoTipNotify(C::Format(C::Text(oprt.tip), {name}));
  Life().DoNoteNotify(C::Format(C::Text(oprt.note), {name}));
}

void MasterData::MakeLower(const FigureItem& conf, const FigureOprt& oprt) {
  const std::string name = FigureTool::Name(conf);
  lowers.insert(conf.id);
  figures.erase(conf.id);
  OnPropNotify.Raise(MasterPropType::FigureCnt);
  OprtTexts(oprt, name);
  Change();
}

void MasterData::HaveTalk(const FigureItem& conf, const FigureOprt& oprt) {
  auto met = figures.find(conf.id);
  if (met == figures.end())
    throw std::out_of_range("HaveTalk with a figure not met: " + std::to_string(conf.id));
  const std::string name = FigureTool::Name(conf);
  const auto& face = C::Row(C::M().FigureFaces, GetProp(MasterPropType::Face), "FigureFaces");
  const int64_t product = static_cast<int64_t>(GetProp(MasterPropType::Study1)) * face->talk_add;
  const int64_t ratio = C::Int("TalkCalcRatio");
  const int x = ratio == 0 ? 0 : LifeMath::Saturate(product / ratio);
  const int v = x >= -99 && x <= 99 ? 1 : x / 100;
  met.value() = LifeMath::Saturate(static_cast<int64_t>(met->second) + v);
  Life().DoTipNotify(C::Text("RelatDesc") + "+" + std::to_string(v));
  Life().DoNoteNotify(C::Format(C::Text(oprt.note), {name}));
  Change();
}

void MasterData::JoinFigure(const FigureItem& conf, const FigureOprt& oprt, RelatType relat) {
  const std::string name = FigureTool::Name(conf);
  if (!GetFamily().AddCostar(conf, relat)) return;  // logged: the ident is already a member
  figures.erase(conf.id);
  OnPropNotify.Raise(MasterPropType::FigureCnt);
  OprtTexts(oprt, name);
  Change();
}

void MasterData::JoinBeauty(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt,
                            RelatType relat) {
  if (!data) return;
  const std::string name = data->Name();
  data->spouse = -1;
  data->relat = static_cast<int>(relat);
  if (!GetFamily().AddCostar(data)) return;  // logged: the family has no ident left
  std::erase(beautys, data);
  OnPropNotify.Raise(MasterPropType::CostarCnt);
  OprtTexts(oprt, name);
  Change();
}

void MasterData::MakeWife(const FigureItem& conf, const FigureOprt& oprt) {
  JoinFigure(conf, oprt, RelatType::妻);
}

void MasterData::MakeLover(const FigureItem& conf, const FigureOprt& oprt) {
  JoinFigure(conf, oprt, RelatType::妾);
}

void MasterData::MakeWife(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt) {
  JoinBeauty(data, oprt, RelatType::妻);
}

void MasterData::MakeLover(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt) {
  JoinBeauty(data, oprt, RelatType::妾);
}

std::shared_ptr<CostarData> MasterData::RandomBeauty() {
  const auto& cm = C::M();
  auto& family = GetFamily();
  const int age = CommonTool::Random(
      C::Int("LegalAdultAge"), std::min(C::Int("FemaleMarryLmt"), Age() + C::Int("FemaleThenAge")));
  const int min_face =
      C::Row2(cm.FamilyLevels, ForceLevel(), family.level, "FamilyLevels")->min_face;
  auto b = std::make_shared<CostarData>(&family);
  b->dirct = -1;
  b->birth = Life().Year() - age;
  b->death = -1;
  const auto face = C::PickValue(cm.FigureFaces, [min_face](const auto& row) {
    return row->level >= min_face ? row->weight : 0;
  });
  b->face = face ? face->level : 0;
  const auto fchar = C::PickValue(cm.FigureChars, [](const auto& row) { return row->weight; });
  b->fchar = fchar ? fchar->level : 0;
  b->point = 0;
  b->sex = 0;
  b->post = -1;
  b->relat = static_cast<int>(RelatType::妾);
  b->trait = -1;
  b->fname = VeskTool::RandomFname(1);
  b->lname = VeskTool::RandomLname(0);
  b->head = C::Str("FemaleDefaultHead");
  beautys.push_back(b);
  OnPropNotify.Raise(MasterPropType::CostarCnt);
  Life().DoNoteNotify(C::Format(C::Text("BeautyFindNote"), {b->Name()}));
  Change();
  return b;
}

bool MasterData::CanFigure() const {
  const auto& met = Life().Record().figures;
  const int year = Life().Year();
  for (const auto& [id, row] : C::M().FigureItem1s)
    if (!met.contains(id) && row->occur <= year) return true;
  return false;
}

bool MasterData::CanRegion() const {
  for (const auto& [id, row] : C::M().RegionItems) {
    if (regions.contains(id)) continue;
    if (std::ranges::all_of(row->pre_lmt, [this](int pre) { return regions.contains(pre); }))
      return true;
  }
  return false;
}

void MasterData::AddRegion(int id) {
  regions.insert(id);
  if (const auto force = GetForce()) force->AddRegion(id);
  Change();
}

void MasterData::AddGoods(const GoodsItem& conf) {
  Life().DoGain(conf.gain);
  Life().Record().AddGoods(conf.id);
  DataManager::Instance().StoryData().AddGoods(conf.id);
  Life().DoTipNotify(DescribeTool::GetGainDesc(conf.gain));
}

// ---- posts, estates and changes of force ---------------------------------------------------

// What tells the two offices apart in the yearly income.
struct MasterData::Office {
  MasterPropType ability;
  int rate_key;
  int flat_key;
  MasterPropType score;
  const char* label;
  const char* score_label;
};

namespace {
// value x (1 + rate / 10000) in single precision, truncated toward zero.
int RateOf(int value, int rate) {
  return LifeMath::Trunc(static_cast<float>(value) * (1.0f + static_cast<float>(rate) / 10000.0f));
}
}  // namespace

void MasterData::OfficeGain() {
  const int post = GetProp(MasterPropType::Post);
  if (post >= 40000 && post <= 49999)
    Office1Gain(post);
  else if (post >= 50000 && post <= 59999)
    Office2Gain(post);
}

void MasterData::Office1Gain(int post) {
  static constexpr Office civil{
      .ability = MasterPropType::Study4,
      .rate_key = 10008,
      .flat_key = 8,
      .score = MasterPropType::Cscore,
      .label = "Office1Desc",
      .score_label = "CscoreDesc",
  };
  OfficeIncome(post, civil);
}

void MasterData::Office2Gain(int post) {
  static constexpr Office military{
      .ability = MasterPropType::Study5,
      .rate_key = 10009,
      .flat_key = 9,
      .score = MasterPropType::Mscore,
      .label = "Office2Desc",
      .score_label = "MscoreDesc",
  };
  OfficeIncome(post, military);
}

void MasterData::OfficeIncome(int post, const Office& office) {
  const auto& row = C::Row(C::M().CareerLevels, post % 10000 / 100, "CareerLevels");
  const int wage = row->wage;
  ChgProp(P(MasterPropType::Money), wage);
  const int ability = GetProp(office.ability);
  const int rate = Life().GetBuff(office.rate_key);
  const int flat = Life().GetBuff(office.flat_key);
  const int gain = LifeMath::Saturate(static_cast<int64_t>(flat) + RateOf(ability, rate));
  ChgProp(P(office.score), gain);
  std::string note =
      C::Text(office.label) + ": " + C::Text("CareerWage") + "+" + std::to_string(wage);
  if (gain != 0) note += "  " + C::Text(office.score_label) + "+" + std::to_string(gain);
  Life().DoNoteNotify(note);
}

void MasterData::RandomTask() {
  const auto* group = C::Group(C::M().CareerTask2s, GetProp(MasterPropType::Post));
  if (!group) return;
  auto& record = Life().Record();
  for (const auto& [id, task] : *group) {
    if (record.tasks.contains(id) || CommonTool::Random(0, 100) >= task->weight) continue;
    tasks.insert(id);
    record.AddTask(id);
    Change();
  }
}

// Resigning is no demotion: no clamp, no post history, no promotion test.
void MasterData::DoResign(DirctType type) {
  props[P(MasterPropType::Post)] = 0;
  if (type == DirctType::军) props[P(MasterPropType::Mscore)] = 0;
  if (type == DirctType::政) props[P(MasterPropType::Cscore)] = 0;
  OnPropNotify.Raise(MasterPropType::Post);
  tasks.clear();
  Change();
}

void MasterData::UpdEstate(int id, int level) {
  estates[id] = level;
  Change();
}

std::string MasterData::EstateDesc(const EstateItem& conf) const {
  const auto& level =
      C::Row2(C::M().EstateLevels, conf.id, C::Find(estates, conf.id), "EstateLevels");
  std::string out = C::Label("FlevelDesc") + ": " + C::Text(level->name) + "\n";
  if (!conf.desc.empty()) out += C::Mark(C::Text(conf.desc)) + "\n";
  return out;
}

IntMap MasterData::EstateGain(int id) const {
  auto it = estates.find(id);
  return it == estates.end() ? IntMap{} : EstateGain(id, it->second);
}

IntMap MasterData::EstateGain(int id, int level) const {
  const auto& row = C::Row2(C::M().EstateLevels, id, level, "EstateLevels");
  const int rate =
      LifeMath::Saturate(static_cast<int64_t>(Life().GetBuff(10300)) + Life().GetBuff(10300 + id));
  IntMap gain;
  gain[row->gain_key] = RateOf(row->gain_value, rate);
  return gain;
}

void MasterData::EstateGain() {
  IntMap total;
  for (const auto& [id, level] : estates)
    for (const auto& [key, amount] : EstateGain(id, level))
      total[key] = LifeMath::Saturate(static_cast<int64_t>(C::Find(total, key)) + amount);
  Life().DoGain(total);
  if (const auto desc = DescribeTool::GetGainDesc(total); !desc.empty())
    Life().DoNoteNotify(C::Text("EstateDesc") + ": " + desc);
}

std::shared_ptr<const MasterSign> MasterData::SignOf(int force_level, int sign) {
  return C::Row2(C::M().MasterSign1s, force_level, sign, "MasterSign1s");
}

void MasterData::DoHeir() {
  const auto heir = SignOf(ForceLevel(), static_cast<int>(MasterSignType::太子));
  UpdProp(P(MasterPropType::Sign), heir->id);
  Life().DoNoteNotify(C::Format(C::Text("BecomeHeirNote"), {C::Text(heir->name)}));
}

// Scores, favour, merit and post start again at a new court. The family may already stand in
// the new force here, where the old sign has no row: that only skips the merit's sign test.
void MasterData::ResetRank(int sign) {
  for (const auto prop : {MasterPropType::Mscore, MasterPropType::Cscore, MasterPropType::Favor,
                          MasterPropType::Merit, MasterPropType::Post})
    UpdProp(P(prop), 0);
  UpdProp(P(MasterPropType::Sign), sign);
}

void MasterData::DoLeader(const std::shared_ptr<ForceData>& force) {
  if (!force) return;
  const auto ruler = SignOf(force->level, static_cast<int>(MasterSignType::皇帝));
  if (force->ident == GetFamily().force) {
    Life().DoNoteNotify(C::Format(C::Text("BecomeLeaderNote"), {C::Text(ruler->name)}));
  } else {
    GetFamily().UpdProp(static_cast<int>(FamilyPropType::Force), force->ident);
    GetFamily().UpdProp(static_cast<int>(FamilyPropType::Level), ruler->level);
  }
  ResetRank(ruler->id);
}

void MasterData::DoMovein(const std::shared_ptr<ForceData>& force) {
  JoinForce(force, "MasterMoveinNote");
}

void MasterData::DoMerge(const std::shared_ptr<ForceData>& force) {
  JoinForce(force, "MasterMergeNote");
}

// Both rows are looked up before anything changes, so a table fault leaves the master as it was.
void MasterData::JoinForce(const std::shared_ptr<ForceData>& force, const char* note_key) {
  if (!force) return;
  const auto now = SignOf(force->level, GetProp(MasterPropType::Sign));
  const auto defect = SignOf(force->level, now->defect);
  const std::string level_name = force->Level();
  ResetRank(now->defect);
  GetFamily().UpdProp(static_cast<int>(FamilyPropType::Force), force->ident);
  GetFamily().UpdProp(static_cast<int>(FamilyPropType::Level), defect->level);
  Life().DoNoteNotify(C::Format(C::Text(note_key), {level_name, Name()}));
  GiveRegions(*force);
}

void MasterData::DoInherit(const std::shared_ptr<ForceData>& force) {
  if (!force) return;
  UpdProp(P(MasterPropType::Favor), 0);
  GetFamily().UpdProp(static_cast<int>(FamilyPropType::Force), force->ident);
  Life().DoNoteNotify(C::Format(C::Text("MasterInheritNote"), {force->Level(), Name()}));
  GiveRegions(*force);
}

void MasterData::GiveRegions(ForceData& force) const {
  for (int id : regions) force.AddRegion(id);
}

std::shared_ptr<ForceData> MasterData::BuildForce(const std::string& name, const ActvtyCalc& calc) {
  const auto old = GetForce();
  if (!old) throw std::out_of_range("BuildForce without a force of the master's family");
  auto& world = Life().World();
  auto made = std::make_shared<ForceData>(&world);
  world.AddForce(made);
  if (world.GetForce(made->ident) != made)
    throw std::runtime_error("BuildForce: no force ident left");
  made->level = C::Int("ForceInitLevel");
  made->icon = C::Str("ForceDefaultIcon");
  made->fname = fname;
  made->name = name;
  made->birth = Life().Year();
  made->awaken = old->awaken;

  made->ChgProp(static_cast<int>(ForcePropType::Stable), calc.m_stable);
  old->ChgProp(static_cast<int>(ForcePropType::Stable), calc.c_stable);

  // The new force takes its share of the old one's people, wealth and arms; the old one loses
  // that share and its own losses on top.
  const float g = static_cast<float>(calc.m_gain) / 100.0f;
  const float l = static_cast<float>(calc.c_loss) / 100.0f;
  const auto split = [g, l](int& from, int& to) {
    const int moved = LifeMath::Trunc(static_cast<float>(from) * g);
    const int lost = LifeMath::Trunc(static_cast<float>(from) * l);
    to = LifeMath::Saturate(static_cast<int64_t>(to) + moved);
    from = LifeMath::Saturate(static_cast<int64_t>(from) - lost - moved);
  };
  split(old->popul, made->popul);
  split(old->gdp, made->gdp);
  split(old->power, made->power);
  world.MarkChanged();

  made->ChgRelat(*old, calc.m_relat);
  old->ChgRelat(*made, calc.c_relat);
  Life().DoNoteNotify(C::Format(C::Text("ForceBuildNote"), {made->Name()}));
  DoLeader(made);
  GiveRegions(*made);
  return made;
}

IntMap MasterData::FightGain() const {
  const int study = GetProp(MasterPropType::Study5);
  const int half =
      C::Row(C::M().MasterProps, P(MasterPropType::Study5), "MasterProps")->max_value / 2;
  IntMap gain;
  gain[P(MasterPropType::Mscore)] = study;
  gain[P(MasterPropType::Merit)] =
      std::max(0, LifeMath::Saturate(static_cast<int64_t>(study) - half));
  return gain;
}

int MasterData::FightDeath() const {
  const int half =
      C::Row(C::M().MasterProps, P(MasterPropType::Study3), "MasterProps")->max_value / 2;
  if (half == 0) return 0;
  const int64_t missing =
      std::max<int64_t>(0, static_cast<int64_t>(half) - GetProp(MasterPropType::Study3));
  return LifeMath::Saturate(missing * 100 / 10 / half);
}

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
