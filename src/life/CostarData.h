#pragma once

#include <string>
#include <vector>

#include "storage/StorageUnit.h"

namespace tess {
struct CostarOprt;
}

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

  // What the master does with this member. The caller has paid the row's cost and saves the
  // life afterwards; each writes its tip and its chronicle note.
  void DoPiety(const CostarOprt& conf);
  void DoLove(const CostarOprt& conf);
  void DoTeach(const CostarOprt& conf);
  // Sends the member out of the family; the texts still name it.
  void DoSetdw(const CostarOprt& conf);
  // Makes the member a wife (or, in a ruling house, the empress).
  void DoSetup(const CostarOprt& conf);

  void Init(const Record& table) override;
  Record Pack() const override;

 private:
  int Year() const;
  std::string PostAndTraitLines() const;
  std::string OprtNote(const CostarOprt& conf) const;
};

}  // namespace tess::data
