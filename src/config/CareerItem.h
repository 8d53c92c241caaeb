#pragma once
// CareerItem: A post of a career level, drawn by weight on promotion.
// Table "career_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_CAREER_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, level) \
  F(int, weight)
// clang-format on

namespace tess {

TESS_CONF_RECORD(CareerItem, ItemObject, TESS_CAREER_ITEM_FIELDS)

}  // namespace tess
