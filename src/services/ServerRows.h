#pragma once
// The list answers of the maker's server: rows under "data", each parsed on its own; a row
// that fails (a missing member, a number that is no int) is logged and skipped, the rest kept.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "services/LogTool.h"
#include "services/ServerAnswer.h"

namespace tess {

class ServerRows {
 public:
  // Appends the rows of body that parse and that keep() accepts; an answer without a "data"
  // array adds nothing.
  template <class Row, class Keep>
  static void Append(std::string_view body, std::vector<Row>& rows, Keep keep) {
    const auto data = ServerAnswer::Data(body, RecordKind::Array);
    if (!data) return;
    for (const Record& item : *data->Array()) {
      if (auto row = Parse<Row>(item); row && keep(*row)) rows.push_back(std::move(*row));
    }
  }
  template <class Row>
  static void Append(std::string_view body, std::vector<Row>& rows) {
    Append(body, rows, [](const Row&) { return true; });
  }

 private:
  template <class Row>
  static std::optional<Row> Parse(const Record& item) {
    if (!item.IsObject()) return std::nullopt;
    try {
      return Row::Parse(item);
    } catch (const std::exception& error) {
      LogTool::Error("Server row dropped", error);
      return std::nullopt;
    }
  }
};

}  // namespace tess
