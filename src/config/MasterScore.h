#pragma once
// MasterScore: One score kind of a finished life and its weight.
// Table "master_score".

#include "config/KindObject.h"

// clang-format off
#define TESS_MASTER_SCORE_FIELDS(F) \
  F(float, ratio)
// clang-format on

namespace tess {

TESS_CONF_RECORD(MasterScore, KindObject, TESS_MASTER_SCORE_FIELDS)

}  // namespace tess
