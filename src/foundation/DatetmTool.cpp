#include "foundation/DatetmTool.h"

#include "platform/Device.h"

#include <chrono>

namespace tess {

std::int64_t DatetmTool::TimeStamp() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::round<std::chrono::seconds>(now).count();
}

int DatetmTool::GetZone() { return static_cast<int>(platform::Device::UtcOffsetSeconds() / 3600); }

}  // namespace tess
