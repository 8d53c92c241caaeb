#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tess::data {

// A multicast notification: any number of subscribers, called in the order they subscribed.
template <typename... Args>
class Notify {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Handler handler) {
    const int id = ++last_id_;
    subs_.emplace_back(id, std::move(handler));
    return id;
  }

  void Remove(int id) {
    std::erase_if(subs_, [id](const auto& s) { return s.first == id; });
  }

  void Clear() { subs_.clear(); }
  bool Empty() const { return subs_.empty(); }

  // Subscribers added or removed while raising take effect from the next raise.
  void Raise(Args... args) const {
    if (subs_.empty()) return;
    const auto copy = subs_;
    for (const auto& s : copy) s.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> subs_;
  int last_id_ = 0;
};

}  // namespace tess::data
