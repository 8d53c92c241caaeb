#pragma once
// ColorItem: A colour scheme of the account; `free` ones are unlocked at first play.
// Table "color_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_COLOR_ITEM_FIELDS(F) \
  F(int, free) \
  F(std::string, bg_rgb) \
  F(std::string, font_rgb)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ColorItem, ItemObject, TESS_COLOR_ITEM_FIELDS)

}  // namespace tess
