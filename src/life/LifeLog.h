#pragma once

#include <string>

namespace tess::data {

// The life model's error lines, written to the engine's log.
struct LifeLog {
  static void Error(const std::string& message);
  static void Info(const std::string& message);
};

}  // namespace tess::data
