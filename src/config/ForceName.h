#pragma once
// ForceName: A name a new force may take, by level and nature.
// Table "force_name".

#include "config/ConfRow.h"

// clang-format off
#define TESS_FORCE_NAME_FIELDS(F) \
  F(int, level) \
  F(int, nature) \
  F(std::string, name)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ForceName, ConfRow, TESS_FORCE_NAME_FIELDS)

}  // namespace tess
