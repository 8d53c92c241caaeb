#pragma once
// FigureItem: A named figure of the world who may be met, won over or married.
// Table "figure_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FIGURE_ITEM_FIELDS(F) \
  F(std::string, fname) \
  F(std::string, lname) \
  F(std::string, head) \
  F(int, weight) \
  F(int, sex) \
  F(int, birth) \
  F(int, occur) \
  F(int, face) \
  F(int, fchar) \
  F(int, trait) \
  F(LimitList, vict_cond) \
  F(LimitList, wife_cond) \
  F(LimitList, lover_cond)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FigureItem, ItemObject, TESS_FIGURE_ITEM_FIELDS)

}  // namespace tess
