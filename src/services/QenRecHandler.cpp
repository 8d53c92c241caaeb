/*
 * Fetches the recommended games and leaves out installed ones as the rows are appended to datas_.
 */
#include "services/QenRecHandler.h"

#include "services/ChnlControl.h"
#include "services/HandlerRegistry.h"
#include "services/PlatGeneric.h"
#include "services/ServerAnswer.h"
#include "services/ServerRows.h"

namespace tess {

SDK_HANDLER(QenRecHandler);

void QenRecHandler::Init(const Record& args) {
  Start(args, [this](const std::string& url) { return ServerAnswer::GameChnlQuery(url, chnl_ctrl()); });
}

void QenRecHandler::Parse(const std::string& data) {
  // Only 1 drops a row; a game whose state is unknown (0) is kept like one not installed (-1).
  ServerRows::Append(data, datas_, [](const RecData& row) { return PlatGeneric::CheckApp(row.Code()) <= 0; });
}

}  // namespace tess
