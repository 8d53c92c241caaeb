/*
 * Stores the owner and the completion before the concrete service runs, because a synchronous
 * service calls Back() before its own Init or Call returns.
 */
#include "services/ServHandler.h"

#include <utility>

#include "services/LogTool.h"

namespace tess {

void ServHandler::Init(ChnlControl* owner, const Record& args, Completion back) {
  chnl_ctrl_ = owner;
  back_ = std::move(back);
  Init(args);
}

void ServHandler::Call(Completion back) {
  back_ = std::move(back);
  Call();
}

void ServHandler::Back() {
  // Emptied before the call: the completion may start a new Call here, and clearing afterwards
  // would wipe its completion.
  Completion taken = std::move(back_);
  back_ = nullptr;
  if (taken) taken();
}

std::optional<std::string> ServHandler::RequireArg(const Record& args, std::string_view name) const {
  if (const Record* value = args.Find(name)) return value->ToText();
  LogTool::Error("服务配置错误: " + typeName() + " needs \"" + std::string(name) + "\"");
  return std::nullopt;
}

}  // namespace tess
