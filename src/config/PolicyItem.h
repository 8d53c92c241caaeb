#pragma once
// PolicyItem: A policy a force can adopt or annul, with its exclusions, costs and buffs.
// Table "policy_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_POLICY_ITEM_FIELDS(F) \
  F(int, kind) \
  F(std::string, icon) \
  F(IntList, mutex) \
  F(LimitList, appear_lmt) \
  F(LimitList, handle_lmt) \
  F(CostMap, cbuild_cost) \
  F(CostMap, mbuild_cost) \
  F(CostMap, cannul_cost) \
  F(CostMap, mannul_cost) \
  F(GainMap, costar_gain) \
  F(BuffMap, buff)
// clang-format on

namespace tess {

TESS_CONF_RECORD(PolicyItem, ItemObject, TESS_POLICY_ITEM_FIELDS)

}  // namespace tess
