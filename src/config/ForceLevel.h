#pragma once
// ForceLevel: A force level (county to empire) and what a force needs to rise from it.
// Table "force_level".

#include "config/LevelObject.h"

// clang-format off
#define TESS_FORCE_LEVEL_FIELDS(F) \
  F(int, up_next) \
  F(IntMap, up_lmt) \
  F(int, unlmt_relat) \
  F(std::string, note)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ForceLevel, LevelObject, TESS_FORCE_LEVEL_FIELDS)

}  // namespace tess
