#pragma once
// CostarRelat: A relation of a family member to the master, with its titles and what it may lead
// to. Table "costar_relat".

#include "config/ConfRow.h"

// clang-format off
#define TESS_COSTAR_RELAT_FIELDS(F) \
  F(int, id) \
  F(std::string, general) \
  F(std::string, special) \
  F(int, boy) \
  F(int, girl) \
  F(int, mate) \
  F(int, count_lmt)
// clang-format on

namespace tess {

TESS_CONF_RECORD(CostarRelat, ConfRow, TESS_COSTAR_RELAT_FIELDS)

}  // namespace tess
