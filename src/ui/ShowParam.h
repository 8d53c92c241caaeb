#pragma once
// The named values an opener hands to a panel ("dirct", "story", "data", "death"), kept until the
// next open. Values are boxed; a panel unboxes each as the type its opener stores.

#include <any>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

namespace tess {

using ShowParam = tsl::ordered_map<std::string, std::any>;

// The value under key as a T; nullopt when the table is absent, the key missing or the value of
// another type.
template <class T>
std::optional<T> GetShowParam(const std::optional<ShowParam>& param, const std::string& key) {
  if (!param) return std::nullopt;
  const auto found = param->find(key);
  if (found == param->end()) return std::nullopt;
  if (const T* value = std::any_cast<T>(&found->second)) return *value;
  return std::nullopt;
}

}  // namespace tess
