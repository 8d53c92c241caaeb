#pragma once
// EventBack: A weighted outcome of an event option: its text, gain, goods, death, post and
// follow-up. Table "event_back".

#include "config/ConfRow.h"

// clang-format off
#define TESS_EVENT_BACK_FIELDS(F) \
  F(int, oprt_id) \
  F(int, weight) \
  F(std::string, desc) \
  F(std::string, button) \
  F(int, death) \
  F(int, clevel) \
  F(int, goods) \
  F(GainMap, gain) \
  F(IntMap, next) \
  F(LimitList, appear_lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventBack, ConfRow, TESS_EVENT_BACK_FIELDS)

}  // namespace tess
