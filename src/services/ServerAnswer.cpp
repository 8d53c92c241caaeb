/*
 * Builds request addresses from the controller's ids and reads answers through a chain of checks.
 * A body is parsed to an object, its "data" member is taken by kind, and single members are then
 * read from a row. Failed checks give nullopt; Int alone throws, for a member that is present but
 * malformed.
 */
#include "services/ServerAnswer.h"

#include <stdexcept>

#include "foundation/JsonText.h"
#include "platform/HttpClient.h"
#include "services/ChnlControl.h"
#include "services/DecimalInt.h"

namespace tess {

namespace {

// With game "7", second "chnl_id" and value "2" this gives url?game_id=7&chnl_id=2. The url must
// not carry a query of its own, and second goes in unescaped.
std::string Query(const std::string& url, std::string_view second, const std::string& game,
                  const std::string& value) {
  return url + "?game_id=" + platform::UrlEscape(game) + "&" + std::string(second) + "=" +
         platform::UrlEscape(value);
}

}  // namespace

std::string ServerAnswer::GameChnlQuery(const std::string& url, const ChnlControl* ctrl) {
  // Without a controller the request still goes out, with 0 for both ids.
  const int game = ctrl != nullptr ? ctrl->Game() : 0;
  const int chnl = ctrl != nullptr ? ctrl->Chnl() : 0;
  return Query(url, "chnl_id", std::to_string(game), std::to_string(chnl));
}

std::string ServerAnswer::GameCntyQuery(const std::string& url, const ChnlControl* ctrl) {
  const int game = ctrl != nullptr ? ctrl->Game() : 0;
  return Query(url, "cnty_id", std::to_string(game), ctrl != nullptr ? ctrl->Cnty() : "");
}

std::optional<Record> ServerAnswer::Object(std::string_view body) {
  auto answer = JsonText::Parse(body);
  if (!answer || !answer->IsObject()) return std::nullopt;
  return answer;
}

std::optional<Record> ServerAnswer::Data(std::string_view body, RecordKind kind) {
  const auto answer = Object(body);
  if (!answer) return std::nullopt;
  const Record* data = answer->Find("data");
  // Checking the kind here lets a caller such as ServerRows use the array without testing it
  // again.
  if (data == nullptr || data->Kind() != kind) return std::nullopt;
  return *data;
}

std::optional<std::string> ServerAnswer::Text(const Record& row, std::string_view name) {
  const Record* value = row.IsObject() ? row.Find(name) : nullptr;
  if (value == nullptr || value->IsNull()) return std::nullopt;
  return value->ToText();
}

std::optional<int> ServerAnswer::Int(const Record& row, std::string_view name) {
  const Record* value = row.IsObject() ? row.Find(name) : nullptr;
  if (value == nullptr || value->IsNull()) return std::nullopt;
  const auto parsed = DecimalInt::Parse(*value);
  // ServerRows catches this and drops only the row concerned.
  if (!parsed) throw std::invalid_argument("\"" + std::string(name) + "\" is not an int: " + value->ToText());
  return parsed;
}

}  // namespace tess
