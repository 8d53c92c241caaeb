#pragma once
// MasterSign: A rank (sign) the master can hold at a force level, with its wage, buffs and the next
// rank. Table "master_sign".

#include "config/ItemObject.h"

// clang-format off
#define TESS_MASTER_SIGN_FIELDS(F) \
  F(int, force_lv) \
  F(int, level) \
  F(std::string, icon) \
  F(int, leader) \
  F(int, up_next) \
  F(int, up_cost) \
  F(int, defect) \
  F(int, wage) \
  F(int, work) \
  F(BuffMap, buff) \
  F(int, score)
// clang-format on

namespace tess {

TESS_CONF_RECORD(MasterSign, ItemObject, TESS_MASTER_SIGN_FIELDS)

}  // namespace tess
