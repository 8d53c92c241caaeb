#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace tess::data {

// Description texts shared by panels, toasts and popups.
struct DescribeTool {
  static std::string ValueAddUnit(int64_t value);
  static std::string GetGainDesc(int key, int value);
  static std::string GetGainDesc(const tsl::ordered_map<int, int>& gain);
  static std::string GetLmtDesc(const std::vector<std::string>& lmts);
};

}  // namespace tess::data
