#pragma once
// RewardItem: A coin reward of the main view, given while its limits hold.
// Table "reward_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_REWARD_ITEM_FIELDS(F) \
  F(int, coin) \
  F(LimitList, lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(RewardItem, ItemObject, TESS_REWARD_ITEM_FIELDS)

}  // namespace tess
