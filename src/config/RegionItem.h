#pragma once
// RegionItem: A region of the map and the regions that must be held before it.
// Table "region_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_REGION_ITEM_FIELDS(F) \
  F(int, weight) \
  F(IntList, pre_lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(RegionItem, ItemObject, TESS_REGION_ITEM_FIELDS)

}  // namespace tess
