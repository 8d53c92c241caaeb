#pragma once
// ItemObject: A row with an id, a name key and a description key.

#include "config/ConfRow.h"

// clang-format off
#define TESS_ITEM_OBJECT_FIELDS(F) \
  F(int, id) \
  F(std::string, name) \
  F(std::string, desc)
// clang-format on

namespace tess {

TESS_CONF_RECORD(ItemObject, ConfRow, TESS_ITEM_OBJECT_FIELDS)

}  // namespace tess
