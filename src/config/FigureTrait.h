#pragma once
// FigureTrait: A trait of a figure; its buff key comes from the member "effect_key".
// Table "figure_trait".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FIGURE_TRAIT_FIELDS(F) \
  F(int, buff_key, effect_key)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FigureTrait, ItemObject, TESS_FIGURE_TRAIT_FIELDS)

}  // namespace tess
