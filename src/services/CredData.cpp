/*
 * Builds one credits row from a record. All four members are read first and the row is filled only
 * when each is there, so no half-filled row gets out.
 */
#include "services/CredData.h"

#include "services/ServerAnswer.h"

namespace tess {

std::optional<CredData> CredData::Parse(const Record& row) {
  const auto id = ServerAnswer::Int(row, "id");
  auto name = ServerAnswer::Text(row, "name");
  auto val = ServerAnswer::Text(row, "val");
  auto url = ServerAnswer::Text(row, "url");
  if (!id || !name || !val || !url) return std::nullopt;
  CredData data;
  data.id_ = *id;
  data.name_ = std::move(*name);
  data.val_ = std::move(*val);
  data.url_ = std::move(*url);
  return data;
}

}  // namespace tess
