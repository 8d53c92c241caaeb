#pragma once
// EstateItem: An estate the master can build, with its building costs.
// Table "estate_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_ESTATE_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, init_level) \
  F(LimitList, appear_lmt) \
  F(CostMap, cbuild_cost) \
  F(CostMap, mbuild_cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EstateItem, ItemObject, TESS_ESTATE_ITEM_FIELDS)

}  // namespace tess
