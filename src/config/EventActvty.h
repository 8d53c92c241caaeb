#pragma once
// EventActvty: A random event that an activity may raise, perhaps with a figure or a region.
// Table "event_actvty".

#include "config/EventItem.h"

// clang-format off
#define TESS_EVENT_ACTVTY_FIELDS(F) \
  F(int, actvty_id) \
  F(int, figure) \
  F(int, region)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventActvty, EventItem, TESS_EVENT_ACTVTY_FIELDS)

}  // namespace tess
