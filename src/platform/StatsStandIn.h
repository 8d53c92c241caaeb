#pragma once
// The desktop stand-in of the analytics SDK: every event becomes one line appended to a file
// (JSON lines; the caller writes the line). A file that cannot be opened fails Start.
//
// The file is bounded: a line that would take it past kMaxBytes first moves it aside to the
// same name + ".1" (replacing the older one) and starts a fresh file, so at most about twice
// kMaxBytes is ever kept.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

class StatsStandIn {
 public:
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 20;

  explicit StatsStandIn(std::filesystem::path file) : file_(std::move(file)) {}

  // Opens the file for appending; false when it cannot be opened.
  bool Start();
  bool Started() const { return out_.is_open(); }
  // Appends one line and flushes it, so a killed process keeps every event written.
  void Append(std::string_view line);
  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path oldFile() const { return std::filesystem::path(file_) += ".1"; }

 private:
  void Rotate();

  std::filesystem::path file_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
};

}  // namespace platform
