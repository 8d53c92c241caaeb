#pragma once
// EventItem: A random event of the year's pool, drawn by weight; also the base of the other event
// pools. Table "event_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_EVENT_ITEM_FIELDS(F) \
  F(int, weight) \
  F(int, count_lmt) \
  F(LimitList, appear_lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventItem, ItemObject, TESS_EVENT_ITEM_FIELDS)

}  // namespace tess
