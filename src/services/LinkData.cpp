#include "services/LinkData.h"

#include "services/ServerAnswer.h"

namespace tess {

std::optional<LinkData> LinkData::Parse(const Record& row) {
  auto name = ServerAnswer::Text(row, "name");
  auto icon = ServerAnswer::Text(row, "icon");
  auto key = ServerAnswer::Text(row, "key");
  if (!name || !icon || !key) return std::nullopt;
  LinkData data;
  data.name_ = std::move(*name);
  data.icon_ = std::move(*icon);
  data.key_ = std::move(*key);
  data.path_ = ServerAnswer::Text(row, "path").value_or("");
  return data;
}

}  // namespace tess
