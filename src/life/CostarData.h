#pragma once

#include <string>
#include <vector>

#include "storage/StorageUnit.h"

namespace tess::data {

class FamilyData;

// A member of the master's family, or a marriage candidate kept by the master.
class CostarData : public StorageUnit {
 public:
  explicit CostarData(FamilyData* family);

  FamilyData* family;  // not owned, never saved
  int ident = 0;
  std::string fname;
  std::string lname;
  std::string head;
  int sex = 0;
  int birth = 0;
  int death = 0;
  int relat = 0;
  int fchar = 0;
  int trait = 0;
  int dirct = 0;
  float point = 0;
  int face = 0;
  int post = 0;
  int baby = 0;
  int spouse = 0;

  int Age() const;
  std::string Name() const;
  std::string Sign() const;  // the relation title
  std::string Face() const;
  std::string Char() const;
  std::string Spouse() const;
  std::string Simple() const;
  std::string Desc() const;
  bool Death() const;

  int GetBuff(int key) const;
  bool CheckLmt(const std::vector<std::string>& lmts) const;
  bool CheckLmt(const std::string& lmt) const;

  void Init(const Record& table) override;
  Record Pack() const override;

 private:
  int Year() const;
  std::string PostAndTraitLines() const;
};

}  // namespace tess::data
