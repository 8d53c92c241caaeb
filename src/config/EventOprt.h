#pragma once
// EventOprt: An option of a random event, with its cost or advert.
// Table "event_oprt".

#include "config/ItemObject.h"

// clang-format off
#define TESS_EVENT_OPRT_FIELDS(F) \
  F(int, event_id) \
  F(std::string, ads) \
  F(CostMap, cost)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventOprt, ItemObject, TESS_EVENT_OPRT_FIELDS)

}  // namespace tess
