#pragma once
// FuncItem: A function button of the main view, shown while its limits hold.
// Table "func_item".

#include "config/ItemObject.h"

#define TESS_FUNC_ITEM_FIELDS(F) F(std::string, icon) F(LimitList, appear_lmt)

namespace tess {

TESS_CONF_RECORD(FuncItem, ItemObject, TESS_FUNC_ITEM_FIELDS)

}  // namespace tess
