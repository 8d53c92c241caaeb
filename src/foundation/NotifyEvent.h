#pragma once
// NotifyEvent<Args...>: a notification with any number of listeners, called in the order they
// were added. Add returns a token for Remove; a listener may add or remove listeners while it is
// being called (the call goes to the listeners there were when it began).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tess {

template <typename... Args>
class NotifyEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    if (!handler) return 0;
    const Token token = next_token_++;
    listeners_.push_back(Listener{token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  bool Remove(Token token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->token == token) {
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }

  void Clear() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }
  std::size_t Count() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) (*listener.handler)(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Listener {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Listener> listeners_;
  Token next_token_ = 1;
};

}  // namespace tess
