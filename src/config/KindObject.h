#pragma once
// KindObject: A row keyed by kind, with a name key.

#include "config/ConfRow.h"

// clang-format off
#define TESS_KIND_OBJECT_FIELDS(F) \
  F(int, kind) \
  F(std::string, name)
// clang-format on

namespace tess {

TESS_CONF_RECORD(KindObject, ConfRow, TESS_KIND_OBJECT_FIELDS)

}  // namespace tess
