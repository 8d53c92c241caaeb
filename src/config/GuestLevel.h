#pragma once
// GuestLevel: An account level: the age a life starts at, its span, its energy and the experience
// to rise. Table "guest_level".

#include "config/LevelObject.h"

// clang-format off
#define TESS_GUEST_LEVEL_FIELDS(F) \
  F(int, init_age) \
  F(int, age_lmt) \
  F(int, energy_lmt) \
  F(int, up_exp)
// clang-format on

namespace tess {

TESS_CONF_RECORD(GuestLevel, LevelObject, TESS_GUEST_LEVEL_FIELDS)

}  // namespace tess
