#pragma once
// PolicyKind: The name of a kind of policy.
// Table "policy_kind".

#include "config/KindObject.h"

namespace tess {

TESS_CONF_RECORD(PolicyKind, KindObject, TESS_CONF_NO_FIELDS)

}  // namespace tess
