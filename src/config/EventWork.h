#pragma once
// EventWork: A random event that a work may raise.
// Table "event_work".

#include "config/EventItem.h"

// clang-format off
#define TESS_EVENT_WORK_FIELDS(F) \
  F(int, work_id)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventWork, EventItem, TESS_EVENT_WORK_FIELDS)

}  // namespace tess
