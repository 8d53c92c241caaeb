/*
 * Keeps the address at Init and opens it on Call, which completes without waiting for the player
 * to return.
 */
#include "services/QenFrmHandler.h"

#include "platform/Browser.h"
#include "services/HandlerRegistry.h"

namespace tess {

SDK_HANDLER(QenFrmHandler);

void QenFrmHandler::Init(const Record& args) {
  const auto url = RequireArg(args, "url");
  if (!url) return;
  url_ = *url;
  Back();
}

void QenFrmHandler::Call() {
  platform::Browser::Instance().Open(url_);
  Back();
}

}  // namespace tess
