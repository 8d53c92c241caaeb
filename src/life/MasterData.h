/*
 * Keeps the player character's state in public fields and id-keyed containers, and declares the
 * operations that work on it. A life begins with Create, or comes back through Init from a saved
 * record, and then moves on one year per NextYear call, which runs the gain and Calc steps in a
 * fixed order. Family, force and companions live in objects of their own, reached through
 * GetFamily, GetForce and shared pointers. Listeners hear of property changes through
 * OnPropNotify.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "life/CompareType.h"
#include "life/DirctType.h"
#include "life/MasterDeathType.h"
#include "life/MasterPropType.h"
#include "life/Notify.h"
#include "life/RelatType.h"
#include "storage/StorageData.h"

namespace tess {
// Forward declarations are enough here, because these types appear only by reference or inside
// shared_ptr; a source file that reads their fields needs the full definitions.
struct FigureItem;
struct FigureOprt;
struct MemoryItem;
struct GoodsItem;
struct EstateItem;
struct ActvtyCalc;
struct MasterSign;
}  // namespace tess

namespace tess::data {

class VeskData;
class StorageMgr;
class FamilyData;
class ForceData;
class CostarData;

using IntMap = tsl::ordered_map<int, int>;
using IntSet = tsl::ordered_set<int>;

// The player character of the current life; saved section "master".
class MasterData : public StorageData {
 public:
  MasterData(VeskData* main, StorageMgr& store, std::string key);

  std::string fname;
  std::string lname;
  int sex = 0;
  int birth = 0;
  int death = 0;
  // Keyed by MasterPropType as an int. Create seeds 0 for each configured property with save_flag
  // above 0, then writes Face, AgeLmt, Energy, EnergyLmt and Sign itself.
  IntMap props;
  // Create appends the starting sign here as well as storing it in props under Sign.
  std::vector<int> signs;
  std::vector<int> posts;
  IntSet tasks;
  IntSet lowers;
  // Lower id to the year in which CalcLower removes that lower. An id in lowers without an entry
  // here still faces the yearly death draw.
  IntMap lowerds;
  IntSet memorys;
  IntSet regions;
  IntMap estates;
  IntMap fstudys;
  IntMap studys;
  IntMap probes;
  // FigureItem1s id to points.
  IntMap figures;
  IntMap works;
  // Emptied at the start of NextYear, so nothing in it outlives the year.
  IntSet workhs;
  std::vector<std::shared_ptr<CostarData>> beautys;
  // Create clears the subscribers, so code that wants to follow a new life has to subscribe after
  // Create.
  Notify<MasterPropType> OnPropNotify;

  // Read-only properties.
  int Age() const;
  std::string Name() const;
  std::string Sign() const;   // display name of the current sign
  std::string Level() const;  // display name of the family level
  bool Death() const { return death > 0; }
  bool Aging() const;
  bool SoonAging() const;

  // Can be null; Create tests for that before it copies the force's regions.
  std::shared_ptr<ForceData> GetForce() const;
  FamilyData& GetFamily() const;
  bool IsLeader() const;
  int GetProp(MasterPropType prop) const;
  int GetProp(int prop) const;
  int GetBuff(int key) const;
  bool CheckCond(CompareType type, int prop, int cond) const;

  void UpdProp(int prop, int value);
  void ChgProp(int prop, int value);
  void DoDeath(MasterDeathType type);
  void DoPropNotify(MasterPropType type);

  // Back to the state of a master before creation: no names, no properties, alive.
  void Reset();

  void Init(const Record& table) override;
  std::optional<Record> Pack() const override;

  // Creation and the yearly update.
  void Create(int story);
  void NextYear();
  void MasterGain();
  void FamilyGain();
  void PalaceGain();
  void CalcLower();
  void CalcFigure();
  void CalcBeauty();

  // Memories, figures, companions, studies, probes and works.
  void RandomMemory();
  int RandomMemory(int kind, bool notify);
  void AddMemory(const MemoryItem& conf);
  void AddStudy(int id);
  void AddFstudy(int id);
  void AddProbe(int id);
  void AddWork(int id);
  int GetProbe(int id) const;
  void CalcProbe(int id);
  void RandomWork();
  void AddFigure(int id);
  void MakeLower(const FigureItem& conf, const FigureOprt& oprt);
  void HaveTalk(const FigureItem& conf, const FigureOprt& oprt);
  void MakeWife(const FigureItem& conf, const FigureOprt& oprt);
  void MakeLover(const FigureItem& conf, const FigureOprt& oprt);
  void MakeWife(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt);
  void MakeLover(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt);
  std::shared_ptr<CostarData> RandomBeauty();
  bool CanFigure() const;
  bool CanRegion() const;
  void AddRegion(int id);
  void AddGoods(const GoodsItem& conf);

  // Posts, estates and changes of force.
  void OfficeGain();
  void Office1Gain(int post);
  void Office2Gain(int post);
  void RandomTask();
  void DoResign(DirctType type);
  void UpdEstate(int id, int level);
  std::string EstateDesc(const EstateItem& conf) const;
  IntMap EstateGain(int id) const;
  IntMap EstateGain(int id, int level) const;
  // The yearly step run by Create and NextYear; the two const overloads above return their gains
  // as an IntMap instead.
  void EstateGain();
  void DoHeir();
  void DoLeader(const std::shared_ptr<ForceData>& force);
  void DoMovein(const std::shared_ptr<ForceData>& force);
  void DoMerge(const std::shared_ptr<ForceData>& force);
  void DoInherit(const std::shared_ptr<ForceData>& force);
  std::shared_ptr<ForceData> BuildForce(const std::string& name, const ActvtyCalc& calc);
  IntMap FightGain() const;
  int FightDeath() const;

 private:
  VeskData& Life() const;
  int ForceLevel() const;
  // Null when there is no sign row for the current force level and sign; PalaceGain then logs an
  // error and pays nothing.
  std::shared_ptr<const MasterSign> SignRow() const;
  int DerivedProp(MasterPropType prop) const;
  static bool IsDerived(MasterPropType prop);
  void SetProp(int prop, int value, bool is_change);
  void AfterChange(int prop, bool is_change);
  void HandleSign();
  void HandlePost();

  // Declared without its members, which is enough for OfficeIncome's reference parameter.
  struct Office;
  void OfficeIncome(int post, const Office& office);
  void OprtTexts(const FigureOprt& oprt, const std::string& name);
  void JoinFigure(const FigureItem& conf, const FigureOprt& oprt, RelatType relat);
  void JoinBeauty(const std::shared_ptr<CostarData>& data, const FigureOprt& oprt, RelatType relat);
  static std::shared_ptr<const MasterSign> SignOf(int force_level, int sign);
  void ResetRank(int sign);
  void JoinForce(const std::shared_ptr<ForceData>& force, const char* note_key);
  void GiveRegions(ForceData& force) const;
};

}  // namespace tess::data
