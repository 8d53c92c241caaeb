#pragma once
// PalaceOpt: One spending option of a palace operation, with its cost and gain range.
// Table "palace_opt".

#include "config/ItemObject.h"

// clang-format off
#define TESS_PALACE_OPT_FIELDS(F) \
  F(int, oprt) \
  F(CostMap, cost) \
  F(int, gain_key) \
  F(IntList, gain_value)
// clang-format on

namespace tess {

TESS_CONF_RECORD(PalaceOpt, ItemObject, TESS_PALACE_OPT_FIELDS)

}  // namespace tess
