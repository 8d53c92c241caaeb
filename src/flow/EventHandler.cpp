/*
 * Reports a caught exception, to the log first, so that a trace remains even without a channel,
 * then as two statistics under the same name.
 */
#include "flow/EventHandler.h"

#include <string>

#include "engine/Log.h"
#include "engine/ThrowTrace.h"
#include "services/ChnlControl.h"

namespace tess {

void ReportEventError(const std::exception& error) {
  const std::string message = error.what();
  engine::Log::Error("Event error: " + message);
  auto* channel = ChnlControl::Instance();
  if (channel == nullptr) return;
  channel->AppendStat("error", engine::ThrowTrace::Last());
  channel->AppendStat("error", message);
}

}  // namespace tess
