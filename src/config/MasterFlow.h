#pragma once
// MasterFlow: One line of a story flow of the master's life (the opening story and others).
// Table "master_flow".

#include "config/ConfRow.h"

// clang-format off
#define TESS_MASTER_FLOW_FIELDS(F) \
  F(int, key) \
  F(int, args) \
  F(std::string, info)
// clang-format on

namespace tess {

TESS_CONF_RECORD(MasterFlow, ConfRow, TESS_MASTER_FLOW_FIELDS)

}  // namespace tess
