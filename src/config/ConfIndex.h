#pragma once
// The shapes of the configuration indexes. Every map keeps insertion order (the game walks
// tables in file order), records are shared read-only between the indexes of one table.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace tess {

template <typename T>
using ConfPtr = std::shared_ptr<const T>;

// Text keys looked up by string_view without building a std::string.
struct ConfTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

template <typename V>
using TextMap = tsl::ordered_map<std::string, V, ConfTextHash, std::equal_to<>>;

template <typename T>
using ConfList = std::vector<ConfPtr<T>>;

// key -> record (the last row with that key wins)
template <typename T>
using ConfMap = tsl::ordered_map<int, ConfPtr<T>>;

// key -> rows with that key, in file order
template <typename T>
using ConfGroups = tsl::ordered_map<int, ConfList<T>>;

// outer key -> (inner key -> record)
template <typename T>
using ConfMap2 = tsl::ordered_map<int, ConfMap<T>>;

// outer key -> (inner key -> rows)
template <typename T>
using ConfGroups2 = tsl::ordered_map<int, ConfGroups<T>>;

}  // namespace tess
