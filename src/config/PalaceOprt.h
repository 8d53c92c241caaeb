#pragma once
// PalaceOprt: A palace operation (donation or relief) by name.
// Table "palace_oprt".

#include "config/ItemObject.h"

namespace tess {

TESS_CONF_RECORD(PalaceOprt, ItemObject, TESS_CONF_NO_FIELDS)

}  // namespace tess
