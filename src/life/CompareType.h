#pragma once

namespace tess::data {

// The comparison code of a limit string "key#code#value".
enum class CompareType {
  大于 = 1,
  大于等于 = 2,
  等于 = 3,
  不等于 = 4,
  小于 = 5,
  小于等于 = 6,
  包含 = 7,
  不包含 = 8,
};

}  // namespace tess::data
