#pragma once
// EventWork: A random event that a work may raise.
// Table "event_work".

#include "config/EventItem.h"

#define TESS_EVENT_WORK_FIELDS(F) F(int, work_id)

namespace tess {

TESS_CONF_RECORD(EventWork, EventItem, TESS_EVENT_WORK_FIELDS)

}  // namespace tess
