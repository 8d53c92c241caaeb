#pragma once
// The one instance of a process-wide service, made on first use and replaced by Reset (tests).

#include <memory>

namespace platform {

template <class T>
class InstanceSlot {
 public:
  static T& Get() {
    if (!Slot()) Reset();
    return *Slot();
  }
  static void Reset() { Slot() = std::make_unique<T>(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace platform
