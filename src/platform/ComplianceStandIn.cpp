#include "platform/ComplianceStandIn.h"

#include <utility>

namespace platform {

void ComplianceStandIn::Check(const std::string& userId, Answer answer) {
  const int code = code_;
  std::string message = code == kPass ? "" : "check refused for " + userId;
  post_([answer = std::move(answer), code, message = std::move(message)] {
    if (answer) answer(code, message);
  });
}

}  // namespace platform
