#pragma once
// FigureName: A given name for a new family member, by name set and sex; `force_name` names a
// force. Table "figure_name".

#include "config/ConfRow.h"

// clang-format off
#define TESS_FIGURE_NAME_FIELDS(F) \
  F(int, index) \
  F(int, sex) \
  F(std::string, name) \
  F(std::string, force_name)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FigureName, ConfRow, TESS_FIGURE_NAME_FIELDS)

}  // namespace tess
