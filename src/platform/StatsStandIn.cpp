#include "platform/StatsStandIn.h"

namespace platform {

bool StatsStandIn::Start() {
  if (out_.is_open()) return true;
  out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
  return out_.is_open();
}

void StatsStandIn::Append(std::string_view line) {
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace platform
