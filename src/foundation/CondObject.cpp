/*
 * Fills a condition from one configuration row, handing DataParseTool each column's name, its
 * field and 0 or an empty text as the default.
 */
#include "foundation/CondObject.h"

#include "foundation/DataParseTool.h"

namespace tess {

CondObject::CondObject(const Record& row) {
  DataParseTool::Parse(row, "level", level, 0);
  DataParseTool::Parse(row, "id", id, 0);
  DataParseTool::Parse(row, "desc", desc, "");
  DataParseTool::Parse(row, "lmt_type", lmt_type, 0);
  DataParseTool::Parse(row, "lmt_args1", lmt_args1, 0);
  DataParseTool::Parse(row, "lmt_args2", lmt_args2, 0);
  DataParseTool::Parse(row, "lmt_value", lmt_value, 0);
}

}  // namespace tess
