/*
 * Keeps the forces of one life and applies configured history to them. Create builds the forces
 * that exist by the current year and replays past history, testing each event with CheckEvent
 * before DoEvent applies it. Both reach back into the owning life for limits and gains, so that
 * life's year, family and master must be set first. Changes end in Change, and Init and Pack read
 * and write the same four keys.
 */
#include "life/WorldData.h"

#include <limits>
#include "foundation/DataCodeTool.h"
#include "foundation/DataParseTool.h"
#include "storage/InstanceEvent.h"
#include "storage/StorageTool.h"

#include "life/EventArgs.h"
#include "life/ForceData.h"
#include "life/LifeConf.h"
#include "life/LifeLog.h"
#include "life/VeskData.h"
#include "life/VeskTool.h"

namespace tess::data {

namespace {
using C = LifeConf;
}  // namespace

WorldData::WorldData(VeskData* main, StorageMgr& store, std::string key)
    : StorageData(main, store, std::move(key)) {}

VeskData& WorldData::Life() const { return *main; }

void WorldData::Create() {
  forces.clear();
  regions.clear();
  hists.clear();
  index = 10000;
  const int y = Life().Year();
  const auto& cm = C::M();
  for (const auto& [id, row] : cm.ForceItems) {
    // Forces of later years are left out here; a history event can still bring one in through its
    // build field.
    if (row->occur > y) continue;
    auto force = std::make_shared<ForceData>(this);
    force->Init(*row);
    forces[force->ident] = force;
  }
  // One pass over the past years: an event whose pre_lmt names one visited later does not take
  // place.
  for (const auto& [year, list] : cm.EventHists) {
    if (year > y) continue;
    for (const auto& conf : list)
      if (CheckEvent(*conf)) DoEvent(*conf);
  }
  Change();
}

std::shared_ptr<ForceData> WorldData::GetForce(int id) const { return C::Find(forces, id); }

// Gives the force its ident and its link to this world, overwriting what it carried. Null is
// ignored.
void WorldData::AddForce(const std::shared_ptr<ForceData>& data) {
  if (!data) return;
  // A world saved without "index" counts from 0 and would hand out the idents of configured
  // forces: skip every ident in use.
  while (index < std::numeric_limits<int>::max() && forces.contains(index)) ++index;
  // The highest int is never handed out, so the increment below cannot overflow.
  if (index == std::numeric_limits<int>::max()) {
    LifeLog::Error("WorldData AddForce: no ident left");
    return;
  }
  data->ident = index++;
  data->world = this;
  forces[data->ident] = data;
  Change();
}

// The first number is a property of this very force, not a routed key as in VeskData::CheckLmt:
// "5#2#50" is about its property 5.
bool WorldData::CheckLimit(const ForceData& force, const std::string& limit) const {
  int prop = 0, type = 0, cond = 0;
  if (!VeskTool::ParseLmt(limit, prop, type, cond)) {
    LifeLog::Error(limit);
    return false;
  }
  return force.CheckCond(static_cast<CompareType>(type), prop, cond);
}

bool WorldData::CheckEvent(const EventHist& conf) const {
  // An event tied to a region cannot happen while that region is listed as taken.
  if (conf.region > 0 && regions.contains(conf.region)) return false;
  for (int id : conf.pre_lmt)
    if (!hists.contains(id)) return false;
  if (!Life().CheckLmt(conf.appear_lmt)) return false;
  // A named force that does not exist fails the event, even when its list of limits is empty.
  const auto forces_hold = [this](int id, const auto& lmts) {
    const auto force = GetForce(id);
    if (!force) return false;
    for (const auto& lmt : lmts)
      if (!CheckLimit(*force, lmt)) return false;
    return true;
  };
  if (conf.m_force > 0 && !forces_hold(conf.m_force, conf.m_lmt)) return false;
  if (conf.c_force > 0 && !forces_hold(conf.c_force, conf.c_lmt)) return false;
  return true;
}

// Applies the event without testing it; callers run CheckEvent first.
void WorldData::DoEvent(const EventHist& conf) {
  Life().DoGain(conf.gain);
  std::shared_ptr<ForceData> m;
  if (conf.m_force > 0 && (m = GetForce(conf.m_force))) {
    for (const auto& [prop, value] : conf.m_gain) m->ChgProp(prop, value);
    if (!conf.m_name.empty()) {
      m->name = conf.m_name;
      m->desc = conf.m_desc;
    }
  }
  // Stays null unless a new force is built, and then decides the fate of c_force below: it is
  // inherited by the new force if there is one, otherwise it falls to m if that exists.
  std::shared_ptr<ForceData> later;
  if (conf.build > 0) {
    if (const auto row = C::Find(C::M().ForceItems, conf.build)) {
      later = std::make_shared<ForceData>(this);
      later->Init(*row);
      forces[later->ident] = later;
    }
  }
  if (conf.c_force > 0) {
    if (const auto c = GetForce(conf.c_force)) {
      for (const auto& [prop, value] : conf.c_gain) c->ChgProp(prop, value);
      if (conf.c_death > 0) {
        if (later)
          c->DoInherit(later);
        else if (m)
          c->DoDeath(m);
      }
    }
  }
  // Runs after the new force has joined the map, so that one gives up the region too.
  if (conf.build > 0 && conf.region > 0) {
    regions.erase(conf.region);
    for (const auto& [id, force] : forces) force->regions.erase(conf.region);
  }
  // Recorded so that later events naming this id in pre_lmt can pass.
  hists.insert(conf.id);
  Change();
}

void WorldData::NextYear() {
  // Walks a copy, since a force's turn may add to the map and upset the iteration. A force founded
  // during the loop waits until next year.
  std::vector<std::shared_ptr<ForceData>> turn;
  for (const auto& [id, force] : forces) turn.push_back(force);
  // Death is tested when the turn comes, so a force that fell earlier in this loop is passed over.
  for (const auto& force : turn)
    if (!force->Death()) force->NextYear();
  // The year's history is only announced here; no event is applied. The life has already raised
  // its year.
  if (C::M().EventHists.contains(Life().Year())) {
    EventArgs args;
    args["index"] = 0;
    Life().DoEventNotify("EventHistory", args);
  }
  Change();
}

// ---- saved form ----------------------------------------------------------------------------

void WorldData::Init(const Record& table) {
  forces.clear();
  regions.clear();
  DataParseTool::Parse(table, "index", index, 0);
  DataParseTool::Parse(table, "hists", hists);
  DataParseTool::Parse(table, "regions", regions);
  // Each force is created with this world as its owner before its saved fields are decoded.
  StorageTool::Decode(
      table, "forces",
      InstanceEvent<ForceData>([this] { return std::make_shared<ForceData>(this); }), forces);
}

std::optional<Record> WorldData::Pack() const {
  Record t = Record::NewObject(4);
  t.AddNew("index", index);
  t.AddNew("hists", DataCodeTool::Encode(hists));
  t.AddNew("regions", DataCodeTool::Encode(regions));
  t.AddNew("forces", StorageTool::Encode(forces));
  return t;
}

}  // namespace tess::data
