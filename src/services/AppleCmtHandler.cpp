/*
 * Stores the configured key as text, empty when absent, and completes at once.
 */
#include "services/AppleCmtHandler.h"

#include "services/HandlerRegistry.h"

namespace tess {

SDK_HANDLER(AppleCmtHandler);

void AppleCmtHandler::Init(const Record& args) {
  const Record* key = args.Find("key");
  key_ = key != nullptr ? key->ToText() : "";
  Back();
}

}  // namespace tess
