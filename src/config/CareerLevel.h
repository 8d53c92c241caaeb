#pragma once
// CareerLevel: A career level of the two offices: its wage, promotion cost, buffs and purchase.
// Table "career_level".

#include "config/LevelObject.h"

// clang-format off
#define TESS_CAREER_LEVEL_FIELDS(F) \
  F(std::string, icon) \
  F(int, up_next) \
  F(int, up_cost) \
  F(int, wage) \
  F(int, buy) \
  F(CostMap, buy_cost) \
  F(GainMap, buy_gain) \
  F(BuffMap, buff) \
  F(int, score)
// clang-format on

namespace tess {

TESS_CONF_RECORD(CareerLevel, LevelObject, TESS_CAREER_LEVEL_FIELDS)

}  // namespace tess
