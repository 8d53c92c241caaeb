#pragma once
// Calls handed over from other threads, run on the main thread by whoever drains the queue
// from its frame. Posting is safe from any thread; Drain runs what was posted before it began.

#include <functional>
#include <mutex>
#include <vector>

namespace tess {

class MainThreadQueue {
 public:
  void Post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  void Drain() {
    std::vector<std::function<void()>> calls;
    {
      const std::lock_guard lock(mutex_);
      calls.swap(calls_);
    }
    for (auto& call : calls) call();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace tess
