#pragma once
// MasterDeath: The name of one way the master can die.
// Table "master_death".

#include "config/KindObject.h"

namespace tess {

TESS_CONF_RECORD(MasterDeath, KindObject, TESS_CONF_NO_FIELDS)

}  // namespace tess
