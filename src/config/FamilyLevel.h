#pragma once
// FamilyLevel: A family's standing within a force level, with its money and the looks and character
// it brings. Table "family_level".

#include "config/LevelObject.h"

// clang-format off
#define TESS_FAMILY_LEVEL_FIELDS(F) \
  F(int, force_lv) \
  F(int, fsign) \
  F(IntList, money) \
  F(int, leader) \
  F(int, min_face) \
  F(int, min_char)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FamilyLevel, LevelObject, TESS_FAMILY_LEVEL_FIELDS)

}  // namespace tess
