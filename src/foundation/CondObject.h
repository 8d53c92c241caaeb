#pragma once
// CondObject: a configuration row of a condition: a level, an id, a description and one limit.

#include <string>

#include "foundation/Record.h"

namespace tess {

class CondObject {
 public:
  CondObject() = default;
  explicit CondObject(const Record& row);

  int level = 0;
  int id = 0;
  std::string desc;
  int lmt_type = 0;
  int lmt_args1 = 0;
  int lmt_args2 = 0;
  int lmt_value = 0;
};

}  // namespace tess
