#pragma once
// RemarkItem: A remark on a finished life, chosen by weight among those whose limits hold.
// Table "remark_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_REMARK_ITEM_FIELDS(F) \
  F(int, kind) \
  F(int, weight) \
  F(LimitList, lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(RemarkItem, ItemObject, TESS_REMARK_ITEM_FIELDS)

}  // namespace tess
