/*
 * Turns statistics calls into JSON lines handed to the SDK object. Init creates that object and
 * writes a "start" line; the public methods differ only in the kind, key and value they pass to
 * Write, which stamps the time. Failures while starting are logged and do not hold up the flow.
 */
#include "services/UmengStatHandler.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "foundation/JsonText.h"
#include "foundation/StorageTool.h"
#include "services/ChnlControl.h"
#include "services/HandlerRegistry.h"
#include "services/LogTool.h"

namespace tess {

SDK_HANDLER(UmengStatHandler);

void UmengStatHandler::Init(const Record& args) {
  // Whatever fails in starting the statistics, start-up goes on without them.
  try {
    const Record* key = args.Find("key");
    // Thrown rather than returned, so a missing key takes the same path as the other failures:
    // logged below, then completed.
    if (key == nullptr) throw std::invalid_argument("UmengStatHandler needs \"key\"");
    key_ = key->ToText();
    sdk_ = std::make_unique<platform::StatsStandIn>(StorageTool::DefaultPath() + kFileName);
    if (!sdk_->Start()) throw std::runtime_error("cannot open " + sdk_->file().string());
    const std::string chnl = chnl_ctrl() != nullptr ? std::to_string(chnl_ctrl()->Chnl()) : "0";
    Write("start", chnl, nullptr);
  } catch (const std::exception& error) {
    LogTool::Error(LogTool::StackTrace());
    LogTool::Error(error.what());
  }
  // Outside the try block, so the flow step completes whether or not the start succeeded.
  Back();
}

void UmengStatHandler::Write(const char* kind, const std::string& key, const Record* value) {
  // There is no SDK object before Init or when "key" was missing; events are then dropped
  // silently.
  if (!sdk_) return;
  Record line = Record::NewObject();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  line.Set("time", static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
  line.Set("kind", kind);
  line.Set("key", key);
  // Without a value the line has no "value" member at all, rather than a null one.
  if (value != nullptr) line.Set("value", *value);
  if (const auto text = JsonText::Write(line)) sdk_->Append(*text);
}

void UmengStatHandler::AppendStat(const std::string& key) { Write("event", key, nullptr); }

void UmengStatHandler::AppendStat(const std::string& key, int value) {
  // Ints are sent as text, so both overloads write the same form: 5 becomes "5".
  const Record text(std::to_string(value));
  Write("event", key, &text);
}

void UmengStatHandler::AppendStat(const std::string& key, const std::string& value) {
  const Record text(value);
  Write("event", key, &text);
}

void UmengStatHandler::OpenPanel(const std::string& panel_name) { Write("page_begin", panel_name, nullptr); }
void UmengStatHandler::ClosePanel(const std::string& panel_name) { Write("page_end", panel_name, nullptr); }

}  // namespace tess
