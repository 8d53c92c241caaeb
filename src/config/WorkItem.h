#pragma once
// WorkItem: A work that may come up in a year, with its cost and gain.
// Table "work_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_WORK_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, rate) \
  F(int, thing_rate) \
  F(LimitList, appear_lmt) \
  F(int, gain_key) \
  F(IntList, gain_value) \
  F(CostMap, cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(WorkItem, ItemObject, TESS_WORK_ITEM_FIELDS)

}  // namespace tess
