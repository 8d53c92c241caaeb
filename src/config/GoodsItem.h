#pragma once
// GoodsItem: A treasure that can be obtained, with its gain.
// Table "goods_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_GOODS_ITEM_FIELDS(F) \
  F(int, kind) \
  F(std::string, icon) \
  F(GainMap, gain)
// clang-format on

namespace tess {

TESS_CONF_RECORD(GoodsItem, ItemObject, TESS_GOODS_ITEM_FIELDS)

}  // namespace tess
