/*
 * Reads one record field from its row by handing the member to DataParseTool with the default for
 * the field's type. The overloads let a record's field type choose the rule, and a null row is
 * replaced by the shared null record, so both cases take the same path.
 */
#include "config/ConfField.h"

#include "foundation/DataParseTool.h"
#include "foundation/Record.h"

namespace tess {
namespace {

// No row reads like an empty one: every field takes its default.
const Record& Row(const Record* row) { return row != nullptr ? *row : Record::NullRecord(); }

}  // namespace

// Scalar overloads pass their default explicitly; the list and map overloads below pass none.
void ConfField::Read(const Record* row, std::string_view member, int& out) {
  DataParseTool::Parse(Row(row), member, out, 0);
}

void ConfField::Read(const Record* row, std::string_view member, float& out) {
  DataParseTool::Parse(Row(row), member, out, 0.0f);
}

void ConfField::Read(const Record* row, std::string_view member, std::string& out) {
  DataParseTool::Parse(Row(row), member, out, "");
}

void ConfField::Read(const Record* row, std::string_view member, IntList& out) {
  DataParseTool::Parse(Row(row), member, out);
}

void ConfField::Read(const Record* row, std::string_view member, LimitList& out) {
  DataParseTool::Parse(Row(row), member, out);
}

void ConfField::Read(const Record* row, std::string_view member, IntMap& out) {
  DataParseTool::Parse(Row(row), member, out);
}

}  // namespace tess
