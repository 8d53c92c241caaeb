#pragma once
// MasterProp: The display name and bounds of one of the master's properties.
// Table "master_prop".

#include "config/ItemObject.h"

// clang-format off
#define TESS_MASTER_PROP_FIELDS(F) \
  F(int, save_flag) \
  F(int, enum_flag) \
  F(int, min_value) \
  F(int, max_value)
// clang-format on

namespace tess {

TESS_CONF_RECORD(MasterProp, ItemObject, TESS_MASTER_PROP_FIELDS)

}  // namespace tess
