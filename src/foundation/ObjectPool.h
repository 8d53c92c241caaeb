#pragma once
// ObjectPool<T>: one process-wide stack of spare objects per type; the most recently returned
// object is handed out first.

#include <functional>
#include <memory>
#include <vector>

namespace tess {

template <typename T>
using ObjectEvent = std::function<std::shared_ptr<T>()>;

template <typename T>
class ObjectPool {
 public:
  static ObjectPool& Instance() {
    static ObjectPool instance;
    return instance;
  }
  // Tests start from an empty pool.
  static void ResetInstance() { Instance()._object_stack.clear(); }

  // The last returned object; when there is none, what func makes, or nullptr without func.
  std::shared_ptr<T> Alloc(const ObjectEvent<T>& func = nullptr) {
    if (!_object_stack.empty()) {
      std::shared_ptr<T> object = std::move(_object_stack.back());
      _object_stack.pop_back();
      return object;
    }
    return func ? func() : nullptr;
  }

  void Deloc(std::shared_ptr<T> object) {
    if (object) _object_stack.push_back(std::move(object));
  }

  template <typename Collection>
    requires requires(const Collection& c) { c.begin(); }
  void Deloc(const Collection& objects) {
    for (const auto& object : objects) Deloc(object);
  }

  std::size_t Count() const { return _object_stack.size(); }

 private:
  ObjectPool() = default;
  std::vector<std::shared_ptr<T>> _object_stack;
};

}  // namespace tess
