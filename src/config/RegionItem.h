#pragma once
// RegionItem: A region of the map and the regions that must be held before it.
// Table "region_item".

#include "config/ItemObject.h"

#define TESS_REGION_ITEM_FIELDS(F) F(int, weight) F(IntList, pre_lmt)

namespace tess {

TESS_CONF_RECORD(RegionItem, ItemObject, TESS_REGION_ITEM_FIELDS)

}  // namespace tess
