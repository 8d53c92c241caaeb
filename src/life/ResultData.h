#pragma once
// One finished life: built at death by the life hub, shown by the result panel, kept in the
// story history (StoryData), uploaded, and read back from ranking replies.
//
// Stored form (Pack, members in this order): "ident", "fname", "lname", "sex", "age", "born",
// "death", "repute", "impact", "money", "sign", "post", "flevel", "spouses", "childs", "score",
// "upload" (numbers and texts), "remarks" (array of numbers), "scores" (object whose member
// names and values are decimal texts). Init reads each member with the default 0, "" or empty.
// `temp` (a ranking row uploaded by this device) is never stored and Init leaves it as it is.

#include "storage/StorageUnit.h"

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace tess::data {

class ResultData : public StorageUnit {
 public:
  int ident = 0;
  bool temp = false;
  std::string fname;
  std::string lname;
  int sex = 0;
  int age = 0;
  int born = 0;
  int death = 0;
  int repute = 0;
  int impact = 0;
  int money = 0;
  int sign = 0;
  int post = 0;
  int flevel = 0;
  int spouses = 0;
  int childs = 0;
  int score = 0;
  int upload = 0;
  std::vector<int> remarks;
  tsl::ordered_map<int, int> scores;  // MasterScoreType -> points

  void Init(const Record& record) override;
  Record Pack() const override;

  // Display texts of family and given name, joined with nothing between.
  std::string Name() const;
  // Points of one score kind, 0 when the kind has none.
  int GetScore(int kind) const;
};

}  // namespace tess::data
