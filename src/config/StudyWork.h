#pragma once
// StudyWork: The point bands that turn a family member's study points into a level.
// Table "study_work".

#include "config/ConfRow.h"

#define TESS_STUDY_WORK_FIELDS(F) F(int, id) F(int, point_dw) F(int, point_up) F(int, level) \
  F(int, special)

namespace tess {

TESS_CONF_RECORD(StudyWork, ConfRow, TESS_STUDY_WORK_FIELDS)

}  // namespace tess
