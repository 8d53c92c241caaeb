#pragma once
// StudyItem: A study the master or the family can pursue, with its costs and gains.
// Table "study_item".

#include "config/ItemObject.h"

// clang-format off
#define TESS_STUDY_ITEM_FIELDS(F) \
  F(std::string, icon) \
  F(int, costar_weight) \
  F(int, costar_speed) \
  F(int, thing_rate) \
  F(int, gain_key) \
  F(IntList, gain_value) \
  F(LimitList, build_lmt) \
  F(CostMap, build_cost) \
  F(CostMap, family_cost) \
  F(CostMap, outside_cost) \
  F(int, score)
// clang-format on

namespace tess {

TESS_CONF_RECORD(StudyItem, ItemObject, TESS_STUDY_ITEM_FIELDS)

}  // namespace tess
