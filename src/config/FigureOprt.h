#pragma once
// FigureOprt: Something the master can do with a figure, with its cost and texts.
// Table "figure_oprt".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FIGURE_OPRT_FIELDS(F) \
  F(int, costar) \
  F(LimitList, appear_lmt1) \
  F(LimitList, appear_lmt2) \
  F(CostMap, cost) \
  F(std::string, tip) \
  F(std::string, note)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FigureOprt, ItemObject, TESS_FIGURE_OPRT_FIELDS)

}  // namespace tess
