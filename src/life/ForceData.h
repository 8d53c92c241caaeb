/*
 * Declares the record of one force, which must be held by a shared_ptr because its methods hand
 * the force itself to events and wars. The plain fields hold current values, and the ordered
 * containers keep insertion order, which also fixes how Desc lists the policies. Writing a field
 * directly skips the bounds and the change mark that the Chg and Upd methods apply.
 */
#pragma once

#include <memory>
#include <string>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "life/CompareType.h"
#include "storage/StorageUnit.h"

namespace tess {
struct ForceItem;
struct PolicyItem;
struct ActvtyCalc;
}  // namespace tess

namespace tess::data {

class WorldData;

// One force of the world: a kingdom, an empire, a rebel state.
class ForceData : public StorageUnit, public std::enable_shared_from_this<ForceData> {
 public:
  // The pointer is used without a null check, so world must be valid and outlive the force.
  explicit ForceData(WorldData* world);

  WorldData* world;  // not owned
  int ident = 0;
  // A text key; Name() gives the text shown.
  std::string name;
  std::string desc;
  std::string fname;
  std::string icon;
  int birth = 0;
  // Year of the fall, 0 while the force stands.
  int death = 0;
  int level = 0;
  int popul = 0;
  int gdp = 0;
  int power = 0;
  int stable = 0;
  int awaken = 0;
  // Cleared, saved and loaded with the force, but GetProp, ChgProp and UpdProp work on the plain
  // fields instead.
  tsl::ordered_map<int, int> props;
  // The force's own buffs; those of its policies are added in GetBuff and not stored here.
  tsl::ordered_map<int, int> buffs;
  tsl::ordered_set<int> policys;
  tsl::ordered_map<int, int> relats;
  tsl::ordered_map<int, int> regions;  // region id -> 0 own, 1 taken over

  void Init(const ForceItem& conf);
  void Init(const Record& table) override;
  Record Pack() const override;

  int Age() const;
  std::string Name() const;
  std::string Level() const;
  std::string Desc() const;
  bool Death() const;
  bool IsMaster() const;

  int GetProp(int prop) const;
  void ChgProp(int prop, int value);
  void UpdProp(int prop, int value);
  int GetBuff(int key) const;
  bool CheckCond(CompareType type, int prop, int cond) const;

  void AddPolicy(const PolicyItem& conf);
  void DelPolicy(const PolicyItem& conf);
  void UpdName(const std::string& new_name);
  int GetRelat(const ForceData& force) const;
  void ChgRelat(const ForceData& force, int relat);
  void UpdRelat(const ForceData& force, int relat);
  void AddRegion(int id);
  void DoRegion(int id);
  bool CanRegion(int id) const;

  // Fall and succession; a force that has fallen does not fall or pass on again.
  void DoDeath(const std::shared_ptr<ForceData>& enemy);
  void DoInherit(const std::shared_ptr<ForceData>& later);

  // The yearly turn and wars.
  void NextYear();
  void CalcLevel();
  void UpLevel();
  void CalcLeader();
  void RandFight();
  int FightRate(const ForceData& enemy) const;
  int FightCalc(int rate) const;
  void DoFight(const std::shared_ptr<ForceData>& enemy, const ActvtyCalc& calc);

 private:
  int* Stored(int prop);
  void Change() const;
  std::string FallNote() const;
  void GiveRegions(ForceData& taker) const;
};

}  // namespace tess::data
