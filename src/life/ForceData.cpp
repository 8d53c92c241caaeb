/*
 * Runs the life of one force: its numbers, policies, relations and regions, its yearly growth, its
 * wars and its fall. NextYear drives the turn, and RandFight either hands a war to the event
 * system or settles it through FightCalc and DoFight. A crushing loss leads to DoDeath, which
 * passes the regions on through GiveRegions. Changes made in play are reported to the shared
 * WorldData through Change, while the two Init forms and Pack carry the state in and out.
 */
#include "life/ForceData.h"
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"

#include "config/ActvtyCalc.h"
#include "life/DescribeTool.h"
#include "life/EventArgs.h"
#include "life/FamilyData.h"
#include "life/LifeConf.h"
#include "life/LifeMath.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"
#include "life/WorldData.h"

namespace tess::data {

namespace {
using C = LifeConf;
}  // namespace

ForceData::ForceData(WorldData* world) : world(world) {}

void ForceData::Change() const { world->MarkChanged(); }

// Clears the containers first, so a reused object keeps nothing of its former force. Configured
// regions start with mark 0, own.
void ForceData::Init(const ForceItem& conf) {
  props.clear();
  buffs.clear();
  policys.clear();
  relats.clear();
  regions.clear();
  ident = conf.id;
  name = conf.name;
  desc = conf.desc;
  fname = conf.fname;
  icon = conf.icon;
  birth = conf.birth;
  level = conf.level;
  popul = conf.popul;
  gdp = conf.gdp;
  power = conf.power;
  stable = conf.stable;
  awaken = conf.awaken;
  death = 0;
  for (int id : conf.init_policy) policys.insert(id);
  for (int id : conf.init_region) regions[id] = 0;
  for (const auto& [id, relat] : conf.init_relat) relats[id] = relat;
}

int ForceData::Age() const { return world->Life().Year() - birth; }

std::string ForceData::Name() const { return C::Text(name); }

std::string ForceData::Level() const {
  return C::Text(C::Row(C::M().ForceLevels, level, "ForceLevels")->name);
}

// DoDeath and DoInherit store the current year, so this turns true at once; a death year of 0
// means the force stands.
bool ForceData::Death() const { return death > 0 && world->Life().Year() >= death; }

bool ForceData::IsMaster() const { return ident == world->Life().Family().force; }

// Maps property numbers 1 to 6 to their fields. Other numbers give null, so callers must test the
// result.
int* ForceData::Stored(int prop) {
  switch (prop) {
    case 1:
      return &level;
    case 2:
      return &popul;
    case 3:
      return &gdp;
    case 4:
      return &power;
    case 5:
      return &stable;
    case 6:
      return &awaken;
    default:
      return nullptr;
  }
}

// Property 0 reads 1 once a death year is set, without comparing it to the current year as Death()
// does. Numbers with no field read 0.
int ForceData::GetProp(int prop) const {
  if (prop == 0) return death > 0 ? 1 : 0;
  const int* v = const_cast<ForceData*>(this)->Stored(prop);
  return v ? *v : 0;
}

// Adds value and holds the sum within the bounds of the ForceProps row. A number with no field
// alters nothing, yet still marks the world changed.
void ForceData::ChgProp(int prop, int value) {
  if (int* v = Stored(prop)) {
    const auto& row = C::Row(C::M().ForceProps, prop, "ForceProps");
    *v = LifeMath::AddClamp(*v, value, row->min_value, row->max_value);
  }
  Change();
}

void ForceData::UpdProp(int prop, int value) {
  if (int* v = Stored(prop)) {
    const auto& row = C::Row(C::M().ForceProps, prop, "ForceProps");
    *v = LifeMath::Clamp(value, row->min_value, row->max_value);
  }
  Change();
}

// Adds up the policies' buffs at every read, so adopting or dropping a policy needs no update of
// buffs. The sum is 64-bit to avoid overflow before it is narrowed, and a policy without a
// configuration row throws.
int ForceData::GetBuff(int key) const {
  int64_t sum = C::Find(buffs, key);
  for (int id : policys) sum += C::Find(C::Row(C::M().PolicyItem1s, id, "PolicyItem1s")->buff, key);
  return LifeMath::Saturate(sum);
}

// Properties 0 to 6 compare as numbers, 7 tests the policies and 8 the regions. The last two know
// just contains (包含) and lacks (不包含); another comparison there, or an unknown property, gives
// false.
bool ForceData::CheckCond(CompareType type, int prop, int cond) const {
  const bool contains = type == CompareType::包含;
  const bool lacks = type == CompareType::不包含;
  if (prop >= 0 && prop <= 6)
    return VeskTool::CondCompare(static_cast<int>(type), GetProp(prop), cond);
  if (prop == 7) {
    if (contains) return policys.contains(cond);
    if (lacks) return !policys.contains(cond);
    return false;
  }
  if (prop == 8) {
    auto it = regions.find(cond);
    // A region taken over (mark 1) counts as lacking here, although it is in the map.
    const bool own = it != regions.end() && it->second == 0;
    if (contains) return own;
    if (lacks) return !own;
    return false;
  }
  return false;
}

void ForceData::AddPolicy(const PolicyItem& conf) {
  policys.insert(conf.id);
  for (int id : conf.mutex) policys.erase(id);
  Change();
}

void ForceData::DelPolicy(const PolicyItem& conf) {
  policys.erase(conf.id);
  Change();
}

void ForceData::UpdName(const std::string& new_name) {
  const std::string old = Name();
  name = new_name;
  Change();
  world->Life().DoNoteNotify(C::Format(C::Text("ForceNameNote"), {old, Name()}));
}

int ForceData::GetRelat(const ForceData& force) const { return C::Find(relats, force.ident); }

// One-sided: this force's view moves, and the other side needs its own call, as in DoFight.
void ForceData::ChgRelat(const ForceData& force, int relat) {
  relats[force.ident] =
      LifeMath::AddClamp(GetRelat(force), relat, C::Int("ForceRelatMin"), C::Int("ForceRelatMax"));
  Change();
}

void ForceData::UpdRelat(const ForceData& force, int relat) {
  relats[force.ident] = LifeMath::Clamp(relat, C::Int("ForceRelatMin"), C::Int("ForceRelatMax"));
  Change();
}

// Leaves the mark of a region already listed, so one taken over does not turn back into own.
void ForceData::AddRegion(int id) {
  if (regions.contains(id)) return;
  regions[id] = 0;
  Change();
}

// Overwrites the mark with 1 and enters this force as holder in the world's map, which AddRegion
// does not touch.
void ForceData::DoRegion(int id) {
  regions[id] = 1;
  world->regions[id] = ident;
  Change();
}

bool ForceData::CanRegion(int id) const {
  return regions.contains(id) && world->regions.contains(id);
}

std::string ForceData::FallNote() const {
  return C::Format(C::Text("ForceDeathNote"), {Level(), Name()});
}

void ForceData::GiveRegions(ForceData& taker) const {
  // Works on a copy, so the loop stays valid even if taker is this force. The giver's own list is
  // not emptied.
  const auto copy = regions;
  for (const auto& [region, mark] : copy) {
    if (mark != 0)
      taker.DoRegion(region);
    else
      taker.AddRegion(region);
  }
}

void ForceData::DoDeath(const std::shared_ptr<ForceData>& enemy) {
  if (death > 0 || !enemy) return;
  auto& main = world->Life();
  // Set before any note or event goes out, so a nested call for the same force stops at the guard
  // above.
  death = main.Year();
  const std::string note = FallNote();
  main.DoNoteNotify(note);
  GiveRegions(*enemy);
  auto& master = main.Master();
  if (IsMaster()) {
    if (master.IsLeader()) {
      master.DoDeath(MasterDeathType::国灭);
    } else {
      master.DoMerge(enemy);
      EventArgs args;
      args["self"] = shared_from_this();
      args["enemy"] = enemy;
      main.DoEventNotify("ForceDeath", args);
    }
  } else if (enemy->IsMaster() && master.IsLeader()) {
    main.DoTipNotify(note);
  }
  Change();
}

// Like DoDeath, but regions and a master who is not the leader pass to the successor, and no tip
// is shown when the master's force is the one that gains.
void ForceData::DoInherit(const std::shared_ptr<ForceData>& later) {
  if (death > 0 || !later) return;
  auto& main = world->Life();
  death = main.Year();
  main.DoNoteNotify(FallNote());
  GiveRegions(*later);
  auto& master = main.Master();
  if (IsMaster()) {
    if (master.IsLeader()) {
      master.DoDeath(MasterDeathType::国灭);
    } else {
      master.DoInherit(later);
      EventArgs args;
      args["self"] = shared_from_this();
      args["later"] = later;
      main.DoEventNotify("ForceInherit", args);
    }
  }
  Change();
}

std::string ForceData::Desc() const {
  const auto line = [](const std::string& label, const std::string& value) {
    return C::Label(label) + ": " + value + "\n";
  };
  std::string out = line("FageDesc", std::to_string(Age()) + C::Text("YearDesc"));
  out += line("FlevelDesc", Level());
  out += line("PopulDesc", DescribeTool::ValueAddUnit(popul));
  out += line("GdpDesc", DescribeTool::ValueAddUnit(gdp));
  out += line("PowerDesc", DescribeTool::ValueAddUnit(power));
  out += line("StableDesc", std::to_string(stable));
  out += line("AwakenDesc", std::to_string(awaken));
  if (!policys.empty()) {
    std::string names;
    for (int id : policys) {
      if (!names.empty()) names += "  ";
      names += C::Mark(C::Text(C::Row(C::M().PolicyItem1s, id, "PolicyItem1s")->name));
    }
    out += line("PolicyDesc", names);
  }
  const auto row = C::Find(C::M().ForceItems, ident);
  out +=
      C::Mark(row ? C::Text(desc) : C::Format(C::Text("ForceBuildInfo"), {std::to_string(birth)})) +
      "\n";
  return out;
}

// ---- the yearly turn and wars ------------------------------------------------------------

namespace {
// A flat buff plus a rate in ten-thousandths of the value before the step.
int64_t Growth(int flat, int rate, int value) {
  return static_cast<int64_t>(flat) +
         LifeMath::Trunc(static_cast<float>(rate) / 10000.0f * static_cast<float>(value));
}

// p percent of value, truncated toward zero.
int64_t Share(int p, int value) {
  return LifeMath::Trunc(static_cast<float>(p) / 100.0f * static_cast<float>(value));
}

int Bounded(int rate) { return LifeMath::Clamp(rate, 0, 100); }
}  // namespace

void ForceData::NextYear() {
  ChgProp(2, LifeMath::Saturate(Growth(GetBuff(2002), GetBuff(12002), popul)));
  ChgProp(3, LifeMath::Saturate(Growth(GetBuff(2003), GetBuff(12003), gdp)));
  ChgProp(4, LifeMath::Saturate(Growth(GetBuff(2004), GetBuff(12004), power)));
  ChgProp(5, GetBuff(2005));
  ChgProp(6, GetBuff(2006));
  CalcLevel();
  CalcLeader();
  RandFight();
}

// An up_next of 0 or less marks a rank with nothing above it, so nothing is checked.
void ForceData::CalcLevel() {
  const auto& r = C::Row(C::M().ForceLevels, level, "ForceLevels");
  if (r->up_next <= 0) return;
  for (const auto& [prop, value] : r->up_lmt)
    if (!CheckCond(CompareType::大于等于, prop, value)) return;
  UpLevel();
}

// Also works with limits unmet: the first one that falls short changes the relation of every other
// living force by unlmt_relat, once, however many are short. It does not test up_next; CalcLevel
// does that beforehand.
void ForceData::UpLevel() {
  const auto r = C::Row(C::M().ForceLevels, level, "ForceLevels");
  for (const auto& [prop, value] : r->up_lmt) {
    if (GetProp(prop) >= value) continue;
    // Rising without the means to hold the rank sours every neighbour.
    for (const auto& [id, other] : world->forces)
      if (other.get() != this && !other->Death()) other->ChgRelat(*this, r->unlmt_relat);
    break;
  }
  level = r->up_next;
  Change();
  world->Life().DoNoteNotify(C::Format(C::Text(r->note), {C::Text(r->name), Name()}));
}

// Applies to the master's force alone; a sign other than 501 or 502 returns without a roll.
void ForceData::CalcLeader() {
  if (!IsMaster()) return;
  const int sign = world->Life().Master().GetProp(MasterPropType::Sign);
  std::string event;
  int rate = 0;
  if (sign == 502) {
    event = "LeaderDeath2";
    rate = C::Int("LeaderDeathRate2");
  } else if (sign == 501) {
    event = "LeaderDeath1";
    rate = C::Int("LeaderDeathRate1");
  } else {
    return;
  }
  if (CommonTool::Random(0, 100) < rate) world->Life().DoEventNotify(event, {});
}

void ForceData::RandFight() {
  auto& main = world->Life();
  if (IsMaster() && main.Master().IsLeader()) return;
  const int64_t min = C::Int("ForceRelatMin");
  // Copies the shared pointers, so a handler or war that alters the world's map cannot break the
  // loop.
  std::vector<std::shared_ptr<ForceData>> others;
  for (const auto& [id, force] : world->forces) others.push_back(force);
  for (const auto& enemy : others) {
    if (enemy.get() == this || enemy->Death()) continue;
    const int64_t relat = GetRelat(*enemy);
    const int64_t rate = FightRate(*enemy);
    const int roll = CommonTool::Random(0, 100);
    // Rounds the rate to 0 or 1: 49 gives 99 / 100 = 0 and 50 gives 1. A rate under 50 therefore
    // leaves no chance of an attack.
    const int64_t band = (rate + 50) / 100;
    const int64_t chance = min == 0 ? 0 : band * band * (((relat - min / 2) / 5) / min);
    if (roll >= chance) continue;
    EventArgs args;
    args["offense"] = shared_from_this();
    args["defense"] = enemy;
    // Wars that touch the master's force go out as events, 1 when it attacks and 2 when it
    // defends; others are settled at once. Either way the search ends after this one war.
    if (IsMaster()) {
      main.DoEventNotify("ForceFight1", args);
    } else if (enemy->IsMaster()) {
      main.DoEventNotify("ForceFight2", args);
    } else {
      const int branch = FightCalc(FightRate(*enemy));
      DoFight(enemy, *C::Row2(C::M().ActvtyCalcs, 53, branch, "ActvtyCalcs"));
    }
    return;
  }
}

// This force's share of the joint strength, in percent. Strength is power times the square of
// (stable / 100 + 1) / 10, where stable / 100 is a whole-number division: stable 250 and power
// 1000 give 0.3 * 0.3 * 1000 = 90. Against an enemy of strength 40 the rate is 90 / 130, cut to
// 69.
int ForceData::FightRate(const ForceData& enemy) const {
  const auto strength = [](const ForceData& f) {
    const float s = static_cast<float>(f.stable / 100 + 1) / 10.0f;
    return s * s * static_cast<float>(f.power);
  };
  const float a = strength(*this);
  // Also keeps two forces of zero strength from dividing 0 by 0.
  if (a == 0.0f) return 0;
  const float b = strength(enemy);
  // A power driven below zero by a war must not give a rate outside 0..100.
  return Bounded(LifeMath::Trunc(a / (a + b) * 100.0f));
}

int ForceData::FightCalc(int rate) const {
  // Rates from other callers may carry bonuses past 100; outside 0..100 no branch row exists.
  rate = Bounded(rate);
  const int r = CommonTool::Random(0, 100);
  // Winning branches run from 1 to 4 and losing ones from -1 to -4, never 0. At rate 60 a win
  // gives 59 / 25 + 1 = 3 and a loss gives -39 / 25 - 1 = -2, so a higher rate brings higher wins
  // and milder losses.
  return r < rate ? (rate - 1) / 25 + 1 : (rate - 99) / 25 - 1;
}

void ForceData::DoFight(const std::shared_ptr<ForceData>& enemy, const ActvtyCalc& calc) {
  if (!enemy) return;
  ChgProp(5, calc.m_stable);
  enemy->ChgProp(5, calc.c_stable);
  for (int prop = 2; prop <= 4; ++prop) {
    int* mine = Stored(prop);
    int* theirs = enemy->Stored(prop);
    // Both values are read before either is written, so each share comes from the state before the
    // war. With s 1000, e 2000, m_gain 10, m_loss 5, c_loss 20 and c_gain 0, this side ends at
    // 1000 + 200 - 50 = 1150 and the enemy at 2000 - 200 - 400 = 1400. The ForceProps bounds are
    // not applied here.
    const int s = *mine;
    const int e = *theirs;
    *mine = LifeMath::Saturate(s + Share(calc.m_gain, e) - Share(calc.m_loss, s) -
                               Share(calc.c_gain, s));
    *theirs = LifeMath::Saturate(e + Share(calc.c_gain, s) - Share(calc.m_gain, e) -
                                 Share(calc.c_loss, e));
  }
  ChgRelat(*enemy, calc.m_relat);
  enemy->ChgRelat(*this, calc.c_relat);
  const std::string winner = calc.branch > 0 ? Name() : enemy->Name();
  world->Life().DoNoteNotify(C::Format(C::Text("ForceFightNote"),
                                       {Level(), Name(), enemy->Level(), enemy->Name(), winner}));
  const auto self = shared_from_this();
  // A side whose combined losses reach 100 percent falls to the other.
  if (calc.m_loss + calc.c_gain >= 100) DoDeath(enemy);
  if (calc.c_loss + calc.m_gain >= 100) enemy->DoDeath(self);
  Change();
}

// ---- saved form ----------------------------------------------------------------------------

void ForceData::Init(const Record& table) {
  // Reads the same keys that Pack writes, so a new saved field must be added to both.
  DataParseTool::Parse(table, "ident", ident, 0);
  DataParseTool::Parse(table, "name", name, "");
  DataParseTool::Parse(table, "desc", desc, "");
  DataParseTool::Parse(table, "fname", fname, "");
  DataParseTool::Parse(table, "icon", icon, "");
  DataParseTool::Parse(table, "birth", birth, 0);
  DataParseTool::Parse(table, "death", death, 0);
  DataParseTool::Parse(table, "level", level, 0);
  DataParseTool::Parse(table, "popul", popul, 0);
  DataParseTool::Parse(table, "gdp", gdp, 0);
  DataParseTool::Parse(table, "power", power, 0);
  DataParseTool::Parse(table, "stable", stable, 0);
  DataParseTool::Parse(table, "awaken", awaken, 0);
  DataParseTool::Parse(table, "props", props);
  DataParseTool::Parse(table, "buffs", buffs);
  DataParseTool::Parse(table, "policys", policys);
  DataParseTool::Parse(table, "relats", relats);
  DataParseTool::Parse(table, "regions", regions);
}

Record ForceData::Pack() const {
  // 18 is the number of fields added below; world is left out, since the constructor supplies it.
  Record t = Record::NewObject(18);
  t.AddNew("ident", ident);
  t.AddNew("name", name);
  t.AddNew("desc", desc);
  t.AddNew("fname", fname);
  t.AddNew("icon", icon);
  t.AddNew("birth", birth);
  t.AddNew("death", death);
  t.AddNew("level", level);
  t.AddNew("popul", popul);
  t.AddNew("gdp", gdp);
  t.AddNew("power", power);
  t.AddNew("stable", stable);
  t.AddNew("awaken", awaken);
  t.AddNew("props", DataCodeTool::Encode(props));
  t.AddNew("buffs", DataCodeTool::Encode(buffs));
  t.AddNew("policys", DataCodeTool::Encode(policys));
  t.AddNew("relats", DataCodeTool::Encode(relats));
  t.AddNew("regions", DataCodeTool::Encode(regions));
  return t;
}

}  // namespace tess::data
