/*
 * Call reads the stored id, or makes and saves one on the first run, and fills log_data_ from it.
 */
#include "services/QenLogHandler.h"

#include "app/Version.h"
#include "engine/Prefs.h"
#include "foundation/DeviceTool.h"
#include "services/HandlerRegistry.h"

namespace tess {

SDK_HANDLER(QenLogHandler);

void QenLogHandler::Init(const Record& args) {
  const auto save = RequireArg(args, "save");
  if (!save) return;
  save_ = *save;
  Back();
}

void QenLogHandler::Call() {
  auto& prefs = engine::Prefs::Instance();
  std::string id;
  if (prefs.HasKey(save_)) {
    id = prefs.GetString(save_);
  } else {
    id = DeviceTool::UniqueCode();
    prefs.SetString(save_, id);
    prefs.Save();
  }
  // With the id a1 and the app identifier x.y, the fifth value is a1_x.y.
  log_data_.Set("", "", "", id, id + "_" + app::AppIdentifier(), id + "_" + kCompanyName);
  Back();
}

}  // namespace tess
