#pragma once
// FuncItem: A function button of the main view, shown while its limits hold.
// Table "func_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FUNC_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(LimitList, appear_lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FuncItem, ItemObject, TESS_FUNC_ITEM_FIELDS)

}  // namespace tess
