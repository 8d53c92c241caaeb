#pragma once
// ForceProp: The display name and bounds of one of a force's properties.
// Table "force_prop".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FORCE_PROP_FIELDS(F) \
  F(int, min_value) \
  F(int, max_value)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ForceProp, ItemObject, TESS_FORCE_PROP_FIELDS)

}  // namespace tess
