#pragma once
// The desktop stand-in of the analytics SDK: every event becomes one line appended to a file
// (JSON lines; the caller writes the line). A file that cannot be opened fails Start.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

class StatsStandIn {
 public:
  explicit StatsStandIn(std::filesystem::path file) : file_(std::move(file)) {}

  // Opens the file for appending; false when it cannot be opened.
  bool Start();
  bool Started() const { return out_.is_open(); }
  // Appends one line and flushes it, so a killed process keeps every event written.
  void Append(std::string_view line);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

}  // namespace platform
