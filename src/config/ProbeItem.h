#pragma once
// ProbeItem: A probe: spending to gather points that wake memories.
// Table "probe_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_PROBE_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, gain_key) \
  F(IntList, gain_value) \
  F(CostMap, cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ProbeItem, ItemObject, TESS_PROBE_ITEM_FIELDS)

}  // namespace tess
