/*
 * Asks the server for the channel settings at Init and fills ctrl_data_ when the answer is parsed.
 */
#include "services/QenCtrlHandler.h"

#include <exception>

#include "services/HandlerRegistry.h"
#include "services/LogTool.h"
#include "services/ServerAnswer.h"

namespace tess {

SDK_HANDLER(QenCtrlHandler);

void QenCtrlHandler::Init(const Record& args) {
  const auto url = RequireArg(args, "url");
  if (!url) return;
  url_ = *url;
  Get(ServerAnswer::GameChnlQuery(url_, chnl_ctrl()));
}

void QenCtrlHandler::Parse(const std::string& data) {
  const auto answer = ServerAnswer::Data(data, RecordKind::Object);
  if (!answer) return;
  try {
    const auto ads = ServerAnswer::Int(*answer, "ads_flag");
    const auto shr = ServerAnswer::Int(*answer, "shr_flag");
    const auto save = ServerAnswer::Text(*answer, "save_url");
    const auto rank = ServerAnswer::Text(*answer, "rank_url");
    // All four members or none: if one can't be read, ctrl_data_ stays as it was.
    if (!ads || !shr || !save || !rank) return;
    // A switch is on only above zero, so 1 gives true while 0 and -1 give false.
    ctrl_data_.Set(*ads > 0, *shr > 0, *save, *rank);
  } catch (const std::exception& error) {
    LogTool::Error("QenCtrlHandler Parse", error);
  }
}

}  // namespace tess
