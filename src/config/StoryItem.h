#pragma once
// StoryItem: A story the player can live in; `conf` names the folder of its tables.
// Table "story_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_STORY_ITEM_FIELDS(F) \
  F(int, cost) \
  F(int, open) \
  F(std::string, conf) \
  F(int, year) \
  F(int, default_born)
// clang-format on

namespace tess {

TESS_CONF_RECORD(StoryItem, ItemObject, TESS_STORY_ITEM_FIELDS)

}  // namespace tess
