/*
 * Fetches the rows of links: Init gives Start the function that builds the request address, and
 * Parse appends the rows of the answer to datas_.
 */
#include "services/QenLinkHandler.h"

#include "services/ChnlControl.h"
#include "services/HandlerRegistry.h"
#include "services/ServerAnswer.h"
#include "services/ServerRows.h"

namespace tess {

SDK_HANDLER(QenLinkHandler);

void QenLinkHandler::Init(const Record& args) {
  Start(args, [this](const std::string& url) { return ServerAnswer::GameChnlQuery(url, chnl_ctrl()); });
}

void QenLinkHandler::Parse(const std::string& data) { ServerRows::Append(data, datas_); }

}  // namespace tess
