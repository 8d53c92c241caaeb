#pragma once
// LevelObject: A row keyed by level, with a name key.

#include "config/ConfRow.h"

// clang-format off
#define TESS_LEVEL_OBJECT_FIELDS(F) \
  F(int, level) \
  F(std::string, name)
// clang-format on

namespace tess {

TESS_CONF_RECORD(LevelObject, ConfRow, TESS_LEVEL_OBJECT_FIELDS)

}  // namespace tess
