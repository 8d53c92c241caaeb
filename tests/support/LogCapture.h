#pragma once
// Collects the log lines written while it lives (tests that check a fault was reported).

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetHook([this](engine::Log::Level level, std::string_view text) {
      if (level != engine::Log::Level::Info) lines_.emplace_back(text);
    });
  }
  ~LogCapture() { engine::Log::SetHook(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Warning and error lines, in order.
  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t Count(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  engine::Log::Hook previous_;
  std::vector<std::string> lines_;
};
