#pragma once
// The listeners a widget calls (a click, a changed value). Listeners added by code can be removed
// again; the methods bound in the layout stay and run first, as the editor's would.

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Actions.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    const int id = next_id_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes every listener added by code; the layout's bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Calls the bindings, then every listener in order; a listener that changes the list does not
  // disturb this call.
  void Invoke(Args... args) const {
    const auto bound = bindings;
    for (const ActionBinding& b : bound) b.Call();
    const auto copy = listeners_;
    for (const Entry& e : copy) e.listener(args...);
  }

  std::vector<ActionBinding> bindings;  // from the layout

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int next_id_ = 1;
};

}  // namespace engine::ui
