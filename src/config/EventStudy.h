#pragma once
// EventStudy: A random event that a study may raise.
// Table "event_study".

#include "config/EventItem.h"

#define TESS_EVENT_STUDY_FIELDS(F) F(int, study_id)

namespace tess {

TESS_CONF_RECORD(EventStudy, EventItem, TESS_EVENT_STUDY_FIELDS)

}  // namespace tess
