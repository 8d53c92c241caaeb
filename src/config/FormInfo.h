#pragma once
// FormInfo: A popup template: title, content format and button labels (language keys), and the
// sound played when the popup opens. Table "form_info".

#include "config/ConfRow.h"

// clang-format off
#define TESS_FORM_INFO_FIELDS(F) \
  F(std::string, key) \
  F(std::string, title) \
  F(std::string, content) \
  F(std::string, first) \
  F(std::string, second) \
  F(std::string, third) \
  F(std::string, fourth) \
  F(std::string, fifth) \
  F(std::string, sound) \
  F(int, close)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FormInfo, ConfRow, TESS_FORM_INFO_FIELDS)

}  // namespace tess
