#pragma once
// FigureChar: A character level, with its study speed and how it may change.
// Table "figure_char".

#include "config/ConfRow.h"

// clang-format off
#define TESS_FIGURE_CHAR_FIELDS(F) \
  F(int, level) \
  F(std::string, male) \
  F(std::string, female) \
  F(int, weight) \
  F(int, up_next) \
  F(int, up_rate) \
  F(float, study_dw) \
  F(float, study_up)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FigureChar, ConfRow, TESS_FIGURE_CHAR_FIELDS)

}  // namespace tess
