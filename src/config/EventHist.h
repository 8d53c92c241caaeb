#pragma once
// EventHist: A historical event that moves the world in its year.
// Table "event_hist".

#include "config/ItemObject.h"

// clang-format off
#define TESS_EVENT_HIST_FIELDS(F) \
  F(int, m_force) \
  F(int, c_force) \
  F(int, year) \
  F(IntList, pre_lmt) \
  F(LimitList, appear_lmt) \
  F(LimitList, m_lmt) \
  F(LimitList, c_lmt) \
  F(int, region) \
  F(IntMap, m_gain) \
  F(IntMap, c_gain) \
  F(GainMap, gain) \
  F(int, build) \
  F(std::string, m_name) \
  F(std::string, m_desc) \
  F(int, c_death) \
  F(std::string, button)
// clang-format on

namespace tess {

TESS_CONF_RECORD(EventHist, ItemObject, TESS_EVENT_HIST_FIELDS)

}  // namespace tess
