#pragma once
// StudyWork: The point bands that turn a family member's study points into a level.
// Table "study_work".

#include "config/ConfRow.h"

// clang-format off
#define TESS_STUDY_WORK_FIELDS(F) \
  F(int, id) \
  F(int, point_dw) \
  F(int, point_up) \
  F(int, level) \
  F(int, special)
// clang-format on

namespace tess {

TESS_CONF_RECORD(StudyWork, ConfRow, TESS_STUDY_WORK_FIELDS)

}  // namespace tess
