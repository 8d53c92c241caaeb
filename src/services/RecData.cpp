/*
 * Turns one server row into a RecData, all or nothing: the six members are read first, and the
 * object is built only if each is there. Its image starts empty and is filled when the icon has
 * been downloaded.
 */
#include "services/RecData.h"

#include "services/ServerAnswer.h"

namespace tess {

std::optional<RecData> RecData::Parse(const Record& row) {
  auto url = ServerAnswer::Text(row, "url");
  auto name = ServerAnswer::Text(row, "name");
  auto icon = ServerAnswer::Text(row, "icon");
  auto code = ServerAnswer::Text(row, "code");
  auto desc = ServerAnswer::Text(row, "desc");
  const auto prio = ServerAnswer::Int(row, "prio");
  if (!url || !name || !icon || !code || !desc || !prio) return std::nullopt;
  RecData data;
  data.url_ = std::move(*url);
  data.name_ = std::move(*name);
  data.icon_ = std::move(*icon);
  data.code_ = std::move(*code);
  data.desc_ = std::move(*desc);
  data.prio_ = *prio;
  return data;
}

}  // namespace tess
