#pragma once
// FamilyProp: The display name and bounds of one of the family's properties.
// Table "family_prop".

#include "config/ItemObject.h"

#define TESS_FAMILY_PROP_FIELDS(F) F(int, min_value) F(int, max_value)

namespace tess {

TESS_CONF_RECORD(FamilyProp, ItemObject, TESS_FAMILY_PROP_FIELDS)

}  // namespace tess
