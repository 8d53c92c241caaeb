#pragma once
// CostarOprt: Something the master can do with a family member, with its cost, gain and texts.
// Table "costar_oprt".

#include "config/ItemObject.h"

// clang-format off
#define TESS_COSTAR_OPRT_FIELDS(F) \
  F(LimitList, appear_lmt1) \
  F(LimitList, appear_lmt2) \
  F(CostMap, cost) \
  F(GainMap, gain) \
  F(std::string, note) \
  F(std::string, fail_tip) \
  F(std::string, sucs_tip)
// clang-format on

namespace tess {

TESS_CONF_RECORD(CostarOprt, ItemObject, TESS_COSTAR_OPRT_FIELDS)

}  // namespace tess
