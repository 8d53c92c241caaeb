/*
 * Asks the server for the player's position at Init and puts the parsed answer into pos_data_,
 * where GetPosData reads it.
 */
#include "services/QenPosHandler.h"

#include "services/HandlerRegistry.h"
#include "services/ServerAnswer.h"

namespace tess {

SDK_HANDLER(QenPosHandler);

void QenPosHandler::Init(const Record& args) {
  const auto url = RequireArg(args, "url");
  if (!url) return;
  url_ = *url;
  Get(url_);
}

void QenPosHandler::Parse(const std::string& data) {
  const auto answer = ServerAnswer::Object(data);
  if (!answer) return;
  auto ip = ServerAnswer::Text(*answer, "ip");
  auto city = ServerAnswer::Text(*answer, "city");
  auto area = ServerAnswer::Text(*answer, "region");
  auto cnty = ServerAnswer::Text(*answer, "country");
  // A partial answer changes nothing, so the members are never a mix of two answers.
  if (!ip || !city || !area || !cnty) return;
  pos_data_.Set(std::move(*ip), std::move(*city), std::move(*area), std::move(*cnty));
}

}  // namespace tess
