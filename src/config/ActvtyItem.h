#pragma once
// ActvtyItem: One of the fourteen activities of the master, with its limits and cost.
// Table "actvty_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_ACTVTY_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, active) \
  F(LimitList, appear_lmt) \
  F(LimitList, handle_lmt) \
  F(std::string, handle_desc) \
  F(CostMap, cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ActvtyItem, ItemObject, TESS_ACTVTY_ITEM_FIELDS)

}  // namespace tess
