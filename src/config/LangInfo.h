#pragma once
// LangInfo: One display text in both scripts, looked up by its language key.
// Table "lang_info".

#include "config/ConfRow.h"

// clang-format off
#define TESS_LANG_INFO_FIELDS(F) \
  F(std::string, key) \
  F(std::string, schinese) \
  F(std::string, tchinese)
// clang-format on

namespace tess {

TESS_CONF_RECORD(LangInfo, ConfRow, TESS_LANG_INFO_FIELDS)

}  // namespace tess
