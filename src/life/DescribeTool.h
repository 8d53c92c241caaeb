#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace tess {
struct CareerItem;
struct MasterSign;
struct PolicyItem;
struct FigureItem;
struct MemoryItem;
struct GoodsItem;
}  // namespace tess

namespace tess::data {

// Description texts shared by panels, toasts and popups. Labels are language keys shown between
// the "StartMark" and "EndMark" texts, which the rich text turns into emphasis.
struct DescribeTool {
  // "name-1.5万  name-20"; amounts below 1 are left out.
  static std::string GetCostDesc(const tsl::ordered_map<int, int>& cost);
  static std::string GetGainDesc(int key, int value);
  static std::string GetGainDesc(const tsl::ordered_map<int, int>& gain);
  // 9999, 1.23万, 1.05亿: at most two decimals, cut, not rounded.
  static std::string ValueAddUnit(int64_t value);
  static std::string GetLmtDesc(const std::vector<std::string>& lmts);
  static std::string GetPostDesc(const CareerItem& conf);
  static std::string GetSignDesc(const MasterSign& conf);
  static std::string GetPolicyDesc(const PolicyItem& conf);
  static std::string GetFigureDesc(const FigureItem& conf);
  static std::string GetMemoryDesc(const MemoryItem& conf);
  static std::string GetGoodsDesc(const GoodsItem& conf);
  static std::string GetInfoDesc(const std::string& info, const std::vector<std::string>& args);

  // The display name of a property key, "" for a key of no kind or without a row.
  static std::string PropName(int key);
};

}  // namespace tess::data
