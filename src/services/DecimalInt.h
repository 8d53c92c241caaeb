#pragma once
// A configuration value read through its text form as a decimal int: the JSON number 12 and
// the string "12" are the same; "12.5", "" or a value out of int range are not ints.

#include <optional>

#include "foundation/Record.h"

namespace tess {

class DecimalInt {
 public:
  static std::optional<int> Parse(const Record& value);
};

}  // namespace tess
