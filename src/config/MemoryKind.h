#pragma once
// MemoryKind: A kind of memory, with its weight.
// Table "memory_kind".

#include "config/KindObject.h"

#define TESS_MEMORY_KIND_FIELDS(F) F(int, weight)

namespace tess {

TESS_CONF_RECORD(MemoryKind, KindObject, TESS_MEMORY_KIND_FIELDS)

}  // namespace tess
