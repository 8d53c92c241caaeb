#pragma once
// KindObject: A row keyed by kind, with a name key.

#include "config/ConfRow.h"

#define TESS_KIND_OBJECT_FIELDS(F) F(int, kind) F(std::string, name)

namespace tess {

TESS_CONF_RECORD(KindObject, ConfRow, TESS_KIND_OBJECT_FIELDS)

}  // namespace tess
