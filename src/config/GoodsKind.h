#pragma once
// GoodsKind: The name of a kind of goods.
// Table "goods_kind".

#include "config/KindObject.h"

namespace tess {

TESS_CONF_RECORD(GoodsKind, KindObject, TESS_CONF_NO_FIELDS)

}  // namespace tess
