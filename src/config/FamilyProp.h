#pragma once
// FamilyProp: The display name and bounds of one of the family's properties.
// Table "family_prop".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FAMILY_PROP_FIELDS(F) \
  F(int, min_value) \
  F(int, max_value)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FamilyProp, ItemObject, TESS_FAMILY_PROP_FIELDS)

}  // namespace tess
