#pragma once
// CostarRate: The yearly chances of birth, death and marriage of family members at one age.
// Table "costar_rate".

#include "config/ConfRow.h"

// clang-format off
#define TESS_COSTAR_RATE_FIELDS(F) \
  F(int, age) \
  F(int, baby_mrate) \
  F(int, baby_frate) \
  F(int, death_rate) \
  F(int, mate_mrate) \
  F(int, mate_frate)
// clang-format on

namespace tess {

TESS_CONF_RECORD(CostarRate, ConfRow, TESS_COSTAR_RATE_FIELDS)

}  // namespace tess
