#pragma once
// FigureFace: A looks level, with its weight and what it adds to talks.
// Table "figure_face".

#include "config/ConfRow.h"

// clang-format off
#define TESS_FIGURE_FACE_FIELDS(F) \
  F(int, level) \
  F(std::string, male) \
  F(std::string, female) \
  F(int, weight) \
  F(int, talk_add)
// clang-format on

namespace tess {

TESS_CONF_RECORD(FigureFace, ConfRow, TESS_FIGURE_FACE_FIELDS)

}  // namespace tess
