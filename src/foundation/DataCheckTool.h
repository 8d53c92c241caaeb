#pragma once
// DataCheckTool: removes from a list the items a check rejects; the check sees the items from
// the last to the first.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace tess {

template <typename T>
using CheckEvent = std::function<bool(const T&)>;

class DataCheckTool {
 public:
  template <typename T>
  static void Check(std::vector<T>* list, const std::type_identity_t<CheckEvent<T>>& handler) {
    if (list == nullptr || !handler) return;
    std::vector<char> keep(list->size());
    for (std::size_t i = list->size(); i-- > 0;) keep[i] = handler((*list)[i]) ? 1 : 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (!keep[i]) continue;
      if (kept != i) (*list)[kept] = std::move((*list)[i]);
      ++kept;
    }
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(kept), list->end());
  }
  template <typename T>
  static void Check(std::vector<T>& list, const std::type_identity_t<CheckEvent<T>>& handler) {
    Check(&list, handler);
  }
};

}  // namespace tess
