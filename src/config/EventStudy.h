#pragma once
// EventStudy: A random event that a study may raise.
// Table "event_study".

#include "config/EventItem.h"

// clang-format off
#define TESS_EVENT_STUDY_FIELDS(F) \
  F(int, study_id)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventStudy, EventItem, TESS_EVENT_STUDY_FIELDS)

}  // namespace tess
