#pragma once
// ActvtyCalc: The outcome of an activity or a war for one branch: relations, stability, losses and
// gains. Table "actvty_calc".

#include "config/ConfRow.h"

// clang-format off
#define TESS_ACTVTY_CALC_FIELDS(F) \
  F(int, id) \
  F(int, branch) \
  F(int, m_relat) \
  F(int, c_relat) \
  F(int, m_stable) \
  F(int, c_stable) \
  F(int, m_loss) \
  F(int, c_loss) \
  F(int, m_gain) \
  F(int, c_gain)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ActvtyCalc, ConfRow, TESS_ACTVTY_CALC_FIELDS)

}  // namespace tess
