#pragma once
// MemoryItem: A memory the master may wake, with its buffs, gain and score.
// Table "memory_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_MEMORY_ITEM_FIELDS(F) \
  F(int, kind) \
  F(std::string, icon) \
  F(int, year_lmt) \
  F(int, weight) \
  F(BuffMap, buff) \
  F(GainMap, gain) \
  F(int, score)
// clang-format on

namespace tess {

TESS_CONF_RECORD(MemoryItem, ItemObject, TESS_MEMORY_ITEM_FIELDS)

}  // namespace tess
