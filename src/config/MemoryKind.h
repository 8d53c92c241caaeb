#pragma once
// MemoryKind: A kind of memory, with its weight.
// Table "memory_kind".

#include "config/KindObject.h"

// clang-format off
#define TESS_MEMORY_KIND_FIELDS(F) \
  F(int, weight)
// clang-format on

namespace tess {

TESS_CONF_RECORD(MemoryKind, KindObject, TESS_MEMORY_KIND_FIELDS)

}  // namespace tess
