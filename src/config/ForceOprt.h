#pragma once
// ForceOprt: Something the master can do toward another force, with its limits and cost.
// Table "force_oprt".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FORCE_OPRT_FIELDS(F) \
  F(LimitList, appear_lmt) \
  F(CostMap, cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ForceOprt, ItemObject, TESS_FORCE_OPRT_FIELDS)

}  // namespace tess
