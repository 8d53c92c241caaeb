#include "platform/StatsStandIn.h"

#include <system_error>

#include "engine/Log.h"

namespace platform {

bool StatsStandIn::Start() {
  if (out_.is_open()) return true;
  out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  size_ = ec ? 0 : size;
  return out_.is_open();
}

void StatsStandIn::Append(std::string_view line) {
  if (!out_.is_open()) return;
  if (size_ > 0 && size_ + line.size() + 1 > kMaxBytes) Rotate();
  out_ << line << '\n';
  out_.flush();
  size_ += line.size() + 1;
}

void StatsStandIn::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, oldFile(), ec);
  // Statistics are no player data: rather lose the old lines than let the file grow for good.
  if (ec) engine::Log::Warning("statistics file not moved aside, started afresh: " + ec.message());
  out_.open(file_, std::ios::out | std::ios::trunc | std::ios::binary);
  size_ = 0;
}

}  // namespace platform
