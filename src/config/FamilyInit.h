#pragma once
// FamilyInit: One way a family can start for a birth: its force, level, studies and the parents'
// ages. Table "family_init".

#include "config/ConfRow.h"

// clang-format off
#define TESS_FAMILY_INIT_FIELDS(F) \
  F(int, kind) \
  F(int, force) \
  F(int, level) \
  F(IntList, study) \
  F(int, weight) \
  F(int, fage_limit) \
  F(int, mage_limit)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FamilyInit, ConfRow, TESS_FAMILY_INIT_FIELDS)

}  // namespace tess
