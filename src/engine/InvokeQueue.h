#pragma once
// Delayed calls by name (engine internal; components use Invoke). Calls due in one frame run in
// order of due time, then of scheduling; a call scheduled while the due calls run waits for the
// next frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;

class InvokeQueue {
 public:
  void Add(const Component& owner, std::string name, double due, float rate, std::function<void()> fn);
  // An empty name cancels every call of the owner.
  void Cancel(const Component& owner, std::string_view name);
  bool Pending(const Component& owner, std::string_view name) const;
  void RunDue();

 private:
  struct Entry {
    std::uint64_t seq = 0;
    const Component* owner = nullptr;
    std::weak_ptr<Object> alive;
    std::string name;
    double due = 0;
    float rate = 0;
    std::function<void()> fn;
    bool dead = false;
  };
  void Sweep();

  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t nextSeq_ = 0;
  int busy_ = 0;
};

}  // namespace engine
