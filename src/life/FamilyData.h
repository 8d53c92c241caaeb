#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "life/CompareType.h"
#include "life/FamilyPropType.h"
#include "life/Notify.h"
#include "life/RelatType.h"
#include "storage/StorageData.h"

namespace tess {
struct FamilyInit;
struct FamilyLevel;
struct FigureItem;
}  // namespace tess

namespace tess::data {

class VeskData;
class StorageMgr;
class CostarData;
class ForceData;

// The master's family; saved section "family". The master is not a member.
class FamilyData : public StorageData {
 public:
  using Costars = tsl::ordered_map<int, std::shared_ptr<CostarData>>;

  FamilyData(VeskData* main, StorageMgr& store, std::string key);

  int index = 0;  // the last sequential ident handed out
  std::string fname;
  int level = 0;
  int force = 0;
  tsl::ordered_set<int> studys;
  Costars costars;
  Notify<FamilyPropType> OnPropNotify;

  // False, with an error log, when no founding row could be drawn.
  bool Create(int story, int born, int age);
  // Back to the state of a family before creation.
  void Reset();

  int GetProp(int prop) const;
  int GetProp(FamilyPropType prop) const;
  void ChgProp(int prop, int value);
  void UpdProp(int prop, int value);
  bool CheckCond(CompareType type, int prop, int cond) const;
  int GetBuff(int key) const;
  bool IsLeader() const;
  std::shared_ptr<ForceData> GetForce() const;

  void AddStudy(int id);
  // False, with an error log, when the ident is in use; the member is not added.
  bool AddCostar(const std::shared_ptr<CostarData>& data);
  std::shared_ptr<CostarData> AddCostar(const FigureItem& conf, RelatType type);
  std::shared_ptr<CostarData> GetCostar(int id) const;
  std::shared_ptr<CostarData> GetCostar(RelatType relat) const;
  std::vector<std::shared_ptr<CostarData>> GetCostars(RelatType relat) const;
  void DelCostar(int id);
  void RefreshPost();
  void DoPropNotify(FamilyPropType type);

  // The yearly simulation: deaths, schooling and posts, pregnancies, births and proposals.
  // Each step raises events for what the player answers; none adds or removes a member but a
  // birth.
  void NextYear();
  bool RandomDeath();
  bool RandomPost();
  bool RandomBaby();
  bool RandomBorn();
  void RandomMate();
  // A new child of the mother, already added; nullptr when no ident is left.
  std::shared_ptr<CostarData> RandomChild(const std::shared_ptr<CostarData>& mother);
  // A proposed husband or wife, not added; nullptr when the partner's age range is empty.
  std::shared_ptr<CostarData> RandomMateM(const std::shared_ptr<CostarData>& female);
  std::shared_ptr<CostarData> RandomMateF(const std::shared_ptr<CostarData>& male);

  void Init(const Record& table) override;
  std::optional<Record> Pack() const override;

  VeskData& Life() const;

 private:
  int ForceLevel() const;
  std::shared_ptr<const FamilyLevel> LevelRow() const;
  void CreatePatent(int init_age, const FamilyInit& conf, const FamilyLevel& level_conf);
  int PickStudy() const;
  // Looks and character levels by row weight; rows below the minimum weigh nothing. 0 when no
  // row can be drawn.
  static int PickFace(int min_level);
  static int PickChar(int min_level);
  // A member with no death year, trait, post, pregnancy or spouse, and the default head of its sex.
  std::shared_ptr<CostarData> NewMember(int sex);
  // Study points for the given years of schooling of a man of character fchar in direction dirct.
  static float StudyPoints(int fchar, int dirct, int years);
  // The members as they are now, so a walk is not disturbed by what its events lead to.
  std::vector<std::shared_ptr<CostarData>> Snapshot() const;
};

}  // namespace tess::data
