#pragma once
// EstateLevel: One level of an estate: its upgrade cost and yearly income.
// Table "estate_level".

#include "config/LevelObject.h"

// clang-format off
#define TESS_ESTATE_LEVEL_FIELDS(F) \
  F(int, eid) \
  F(int, up_next) \
  F(int, gain_key) \
  F(int, gain_value) \
  F(CostMap, cup_cost) \
  F(CostMap, mup_cost) \
  F(int, score)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EstateLevel, LevelObject, TESS_ESTATE_LEVEL_FIELDS)

}  // namespace tess
