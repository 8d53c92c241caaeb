#pragma once
// ActvtyFlow: One line of an activity's story flow, for one outcome branch.
// Table "actvty_flow".

#include "config/ConfRow.h"

// clang-format off
#define TESS_ACTVTY_FLOW_FIELDS(F) \
  F(int, id) \
  F(int, branch) \
  F(std::string, info)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ActvtyFlow, ConfRow, TESS_ACTVTY_FLOW_FIELDS)

}  // namespace tess
