/*
 * Names the property numbers that ForceData's GetProp and CheckCond take as plain ints.
 */
#pragma once

namespace tess::data {

enum class ForcePropType {
  State = 0,
  Level = 1,
  Popul = 2,
  Gdp = 3,
  Power = 4,
  Stable = 5,
  Awaken = 6,
  Policy = 7,
  Region = 8,
};

}  // namespace tess::data
