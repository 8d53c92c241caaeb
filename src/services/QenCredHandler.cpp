/*
 * Fetches the credits rows: Init gives Start the function that builds the request address, and
 * Parse appends the rows of the answer to datas_.
 */
#include "services/QenCredHandler.h"

#include "services/ChnlControl.h"
#include "services/HandlerRegistry.h"
#include "services/ServerAnswer.h"
#include "services/ServerRows.h"

namespace tess {

SDK_HANDLER(QenCredHandler);

void QenCredHandler::Init(const Record& args) {
  Start(args, [this](const std::string& url) { return ServerAnswer::GameCntyQuery(url, chnl_ctrl()); });
}

void QenCredHandler::Parse(const std::string& data) { ServerRows::Append(data, datas_); }

}  // namespace tess
