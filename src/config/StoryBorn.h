#pragma once
// StoryBorn: A birth the player can choose in a story, with its price in account coins.
// Table "story_born".

#include "config/ItemObject.h"

// clang-format off
#define TESS_STORY_BORN_FIELDS(F) \
  F(int, sid) \
  F(int, cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(StoryBorn, ItemObject, TESS_STORY_BORN_FIELDS)

}  // namespace tess
