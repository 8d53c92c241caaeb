#pragma once
// ForceItem: A force of the world at the story's start: its ruling family, strength, policies and
// regions. Table "force_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_FORCE_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, level) \
  F(std::string, fname) \
  F(int, birth) \
  F(int, occur) \
  F(int, popul) \
  F(int, gdp) \
  F(int, power) \
  F(int, stable) \
  F(int, awaken) \
  F(IntList, init_policy) \
  F(IntList, init_region) \
  F(IntMap, init_relat)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ForceItem, ItemObject, TESS_FORCE_ITEM_FIELDS)

}  // namespace tess
