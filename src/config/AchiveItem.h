#pragma once
// AchiveItem: An achievement tier and the coins it gives.
// Table "achive_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_ACHIVE_ITEM_FIELDS(F) \
  F(int, kind) \
  F(LimitList, appear_lmt) \
  F(int, key) \
  F(int, lmt) \
  F(int, coin)
// clang-format on

namespace tess {

TESS_CONF_RECORD(AchiveItem, ItemObject, TESS_ACHIVE_ITEM_FIELDS)

}  // namespace tess
