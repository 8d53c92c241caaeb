#pragma once
// CareerTask: A task of a post, with its success rate, cost and gain.
// Table "career_task".

#include "config/ItemObject.h"

// clang-format off
#define TESS_CAREER_TASK_FIELDS(F) \
  F(int, post) \
  F(std::string, icon) \
  F(int, weight) \
  F(int, fixed_rate) \
  F(int, rand_key) \
  F(int, rand_std) \
  F(int, rand_rate) \
  F(CostMap, cost) \
  F(GainMap, gain)
// clang-format on

namespace tess {

TESS_CONF_RECORD(CareerTask, ItemObject, TESS_CAREER_TASK_FIELDS)

}  // namespace tess
